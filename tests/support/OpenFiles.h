#pragma once

// How many descriptors the process holds open, as /proc/self/fd lists them,
// or -1 when that cannot be read. Meant for comparing two counts.
int openDescriptorCount();
