/*
 * Counts the entries of /proc/self/fd. The listing's own descriptor is included, which cancels out
 * between two counts.
 */
#include "OpenFiles.h"

#include <dirent.h>

int openDescriptorCount()
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Leaves out "." and "..".
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(dir);
    return count;
}
