// Draws the program's pictures (banner, About background, window icon) from
// nothing but code, so they carry no borrowed artwork and come out the same
// on every machine: no system fonts, no antialiasing, no random numbers.
//
// Usage: make_pictures <folder>   (writes banner.png, about.png, icon.png)

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Small helpers

int lerpRounded(int from, int to, double t)
{
    // The sum is rounded to the nearest whole number, halves away from zero, where a bare cast
    // would cut it off: 204 to 102 at t = 0.25 is 178.5 and gives 179.
    return static_cast<int>(std::lround(from + (to - from) * t));
}

// Blends red, green and blue separately; t = 0 gives a and t = 1 gives b. Alpha is not carried
// over, as qRgb makes an opaque colour. Keep t within 0 to 1: qRgb keeps only the low eight bits
// of a channel, so 260 would wrap round to 4.
QRgb mix(QRgb a, QRgb b, double t)
{
    return qRgb(lerpRounded(qRed(a), qRed(b), t), lerpRounded(qGreen(a), qGreen(b), t),
                lerpRounded(qBlue(a), qBlue(b), t));
}

// A boolean coverage grid; shapes are built as masks first so that outlines
// and shadows can be grown from them before anything is painted.
struct Mask {
    int width = 0;
    int height = 0;
    // Stored row by row: the cell (x, y) is at y * width + x, so (2, 1) in a grid 421 wide is
    // element 423.
    std::vector<char> bits;

    Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, 0) {}

    bool at(int x, int y) const
    {
        // A cell outside the grid reads as unset. The title painting relies on this when it asks
        // for the row above or below a pixel without testing for the edge.
        return x >= 0 && y >= 0 && x < width && y < height && bits[static_cast<size_t>(y) * width + x];
    }
    void set(int x, int y)
    {
        // Cells outside the grid are dropped, which lets grown and shifted run past the edges and
        // simply be clipped.
        if (x >= 0 && y >= 0 && x < width && y < height)
            bits[static_cast<size_t>(y) * width + x] = 1;
    }

    // Rounded growth, so outlines have soft corners rather than square ones.
    Mask grown(int radius) const
    {
        // The result goes into a second mask. Growing in place would let freshly set cells be
        // found later in the scan and grow again.
        Mask out(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!at(x, y))
                    continue;
                // Stamps a disc around each set cell. The + 1 in the limit widens it slightly: for
                // radius 3 the limit is 10, so the offset (3, 1) is in, while (3, 2), at 13, is
                // out.
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx)
                        if (dx * dx + dy * dy <= radius * radius + 1)
                            out.set(x + dx, y + dy);
            }
        return out;
    }

    // Moves the shape right by dx and down by dy; what leaves the grid is lost, so shifting back
    // does not restore it.
    Mask shifted(int dx, int dy) const
    {
        Mask out(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y))
                    out.set(x + dx, y + dy);
        return out;
    }
};

// Replaces the colour under set cells without blending. The image must be at least as large as the
// mask, because only the mask's size bounds the loops.
void paintMask(QImage& image, const Mask& mask, QRgb colour)
{
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y))
                image.setPixel(x, y, colour);
}

// ---------------------------------------------------------------------------
// Our own 5 x 7 pixel font, just the letters the pictures need.

using Glyph = std::array<const char*, 7>;

// The table is built on the first call and shared afterwards. Upper and lower case are separate
// entries, and a new letter in either text of the banner needs a glyph here first.
const std::map<char, Glyph>& font()
{
    static const std::map<char, Glyph> glyphs = {
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
        {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
        {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
        {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    };
    return glyphs;
}

// These must match the strings in font(), seven rows of five characters, since stampGlyph indexes
// them without checking lengths.
constexpr int glyphColumns = 5;
constexpr int glyphRows = 7;

// Turns each '#' into a block of cellWidth by cellHeight cells, with left and top naming the
// glyph's upper left corner. At 5 by 6 a letter covers 25 by 42 cells.
void stampGlyph(Mask& mask, char letter, int left, int top, int cellWidth, int cellHeight)
{
    // A letter without a glyph makes at() throw std::out_of_range, so a missing one stops the tool
    // instead of leaving a gap.
    const Glyph& glyph = font().at(letter);
    for (int row = 0; row < glyphRows; ++row)
        for (int column = 0; column < glyphColumns; ++column)
            if (glyph[static_cast<size_t>(row)][column] == '#')
                for (int y = 0; y < cellHeight; ++y)
                    for (int x = 0; x < cellWidth; ++x)
                        mask.set(left + column * cellWidth + x, top + row * cellHeight + y);
}

// ---------------------------------------------------------------------------
// Pixel maps: one character per pixel, '.' is see-through.

using Legend = std::map<char, QRgb>;

// Rows is deduced from the array, and a row ends at its terminating zero, so maps of any size
// work. The caller must place the scaled map wholly inside the image, as nothing is clipped here.
template <size_t Rows>
void stampPixelMap(QImage& image, const std::array<const char*, Rows>& rows, const Legend& legend,
                   int left, int top, int scale)
{
    for (size_t row = 0; row < Rows; ++row)
        for (int column = 0; rows[row][column] != '\0'; ++column) {
            const char key = rows[row][column];
            // Skipping the pixel keeps what was painted before, and it must come before the legend
            // lookup, because '.' has no entry there and at() would throw.
            if (key == '.')
                continue;
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x)
                    image.setPixel(left + column * scale + x, top + static_cast<int>(row) * scale + y,
                                   legend.at(key));
        }
}

const std::array<const char*, 24> trainerMap = {
    ".....KKKKK......",
    "....KCCCCCK.....",
    "...KCCWWCCCK....",
    "...KCCWWCCCKK...",
    "..KKKKKKKKKKCCK.",
    "..KHHSSSSSSKKKK.",
    "..KHSSSKSSKSK...",
    "..KHSSSKSSKSK...",
    "..KHHSSSSSSSK...",
    "...KHSSSKKSK....",
    "....KKSSSSKK....",
    "...KJJKKKKJJK...",
    "..KJJJJWWJJJJK..",
    ".KJJKJJWWJJKJJK.",
    ".KJJKJJWWJJKJJK.",
    ".KSSKJJWWJJKSSK.",
    ".KSSKJJJJJJKSSK.",
    "..KKKPPPPPPKKK..",
    "....KPPPKPPPK...",
    "....KPPPKPPPK...",
    "....KPPPKPPPK...",
    "...KGGGGKGGGGK..",
    "...KGGGGKGGGGK..",
    "...KKKKKKKKKKK..",
};

const Legend trainerLegend = {
    {'K', qRgb(24, 16, 40)},   {'C', qRgb(236, 40, 48)},  {'W', qRgb(255, 255, 255)},
    {'H', qRgb(96, 56, 24)},   {'S', qRgb(252, 204, 160)}, {'J', qRgb(48, 168, 96)},
    {'P', qRgb(56, 64, 120)},  {'G', qRgb(200, 72, 40)},
};

const std::array<const char*, 24> critterMap = {
    "................",
    "..KK........KK..",
    ".KGGK......KGGK.",
    ".KGgK......KgGK.",
    ".KGgGK....KGgGK.",
    "..KGGGKKKKGGGK..",
    "..KGGGGGGGGGGK..",
    ".KGGGGGGGGGGGGK.",
    ".KGGWKGGGGWKGGK.",
    ".KGGKKGGGGKKGGK.",
    "KGPPGGGGGGGGPPGK",
    "KGPPGGGKKGGGPPGK",
    "KGGGGGGGGGGGGGGK",
    ".KGGGGGGGGGGGGK.",
    "..KKGGGGGGGGKK..",
    ".KGGKGGYYGGKGGK.",
    ".KGGKGYYYYGKGGK.",
    "..KKGYYYYYYGKK..",
    "..KGGYYYYYYGGK..",
    "..KGGGYYYYGGGK..",
    "...KGGGGGGGGK...",
    "..KGGGKKKKGGGK..",
    "..KWWWK..KWWWK..",
    "...KKK....KKK...",
};

const Legend critterLegend = {
    {'K', qRgb(24, 16, 40)},    {'G', qRgb(120, 220, 104)}, {'g', qRgb(56, 152, 72)},
    {'W', qRgb(255, 255, 255)}, {'P', qRgb(252, 140, 172)}, {'Y', qRgb(252, 240, 176)},
};

// ---------------------------------------------------------------------------
// banner.png

void drawSparkle(QImage& image, int cx, int cy, int arm)
{
    const QRgb white = qRgb(255, 255, 255);
    for (int d = -arm; d <= arm; ++d) {
        // Dividing by arm + 1 keeps the tips visible: with arm 3 the strengths from the centre
        // outwards are 1, 0.75, 0.5 and 0.25. Dividing by arm would make the outermost pixels
        // vanish.
        const double fade = 1.0 - std::abs(d) / (arm + 1.0);
        image.setPixel(cx + d, cy, mix(image.pixel(cx + d, cy), white, fade));
        // The centre was already turned white by the horizontal stroke, so the vertical one leaves
        // it out.
        if (d != 0)
            image.setPixel(cx, cy + d, mix(image.pixel(cx, cy + d), white, fade));
    }
}

// Blends towards black inside the ellipse; an amount of 0.35 takes a channel of 200 down to 130.
// Both radii must be above zero, as they are divisors, and the whole box must lie inside the
// image.
void darkenEllipse(QImage& image, int cx, int cy, int rx, int ry, double amount)
{
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const double dx = double(x - cx) / rx;
            const double dy = double(y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                image.setPixel(x, y, mix(image.pixel(x, y), qRgb(0, 0, 0), amount));
        }
}

QImage makeBanner()
{
    constexpr int width = 421;
    constexpr int height = 97;
    QImage image(width, height, QImage::Format_RGB888);

    const QRgb topLeft = qRgb(246, 36, 44);
    const QRgb bottomRight = qRgb(124, 52, 232);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The mean of the horizontal and vertical fractions gives a diagonal gradient: 0 at
            // the top left, 1 at the bottom right and 0.5 in the other two corners. Dividing by
            // the size less one makes the last pixel reach the end colour.
            const double t = (double(x) / (width - 1) + double(y) / (height - 1)) / 2.0;
            image.setPixel(x, y, mix(topLeft, bottomRight, t));
        }

    // A soft lighter band behind the title lifts the lettering off the gradient.
    for (int y = 4; y < 70; ++y)
        for (int x = 1; x < width - 1; ++x) {
            // The band is an ellipse with radii of 200 and 34 pixels. Its white share is 0.22 in
            // the middle and falls to nothing at the rim, so no edge shows; 100 pixels to the side
            // d is 0.25 and the share 0.165.
            const double dx = (x - width / 2.0) / 200.0;
            const double dy = (y - 34.0) / 34.0;
            const double d = dx * dx + dy * dy;
            if (d < 1.0)
                image.setPixel(x, y, mix(image.pixel(x, y), qRgb(255, 255, 255), 0.22 * (1.0 - d)));
        }

    struct Sparkle {
        int x, y, arm;
    };
    const Sparkle sparkles[] = {
        {.x = 58, .y = 14, .arm = 3},
        {.x = 64, .y = 46, .arm = 2},
        {.x = 360, .y = 12, .arm = 3},
        {.x = 356, .y = 50, .arm = 2},
        {.x = 112, .y = 80, .arm = 3},
        {.x = 306, .y = 82, .arm = 3},
        {.x = 30, .y = 88, .arm = 2},
        {.x = 392, .y = 88, .arm = 2},
        {.x = 140, .y = 70, .arm = 2},
        {.x = 280, .y = 70, .arm = 2},
    };
    for (const Sparkle& s : sparkles)
        drawSparkle(image, s.x, s.y, s.arm);

    // Title: chunky block letters on a gentle arch, like a game's box art.
    const char title[] = "QUILLMERE";
    // sizeof counts the terminating zero, hence the 1 taken off.
    constexpr int letters = sizeof(title) - 1;
    constexpr int cellWidth = 5;
    constexpr int cellHeight = 6;
    constexpr int letterWidth = glyphColumns * cellWidth;
    constexpr int gap = 5;
    // Nine letters of 25 pixels and eight gaps of 5 make 265, so the title starts at x = 78.
    constexpr int titleWidth = letters * letterWidth + (letters - 1) * gap;
    const int titleLeft = (width - titleWidth) / 2;
    Mask fill(width, height);
    for (int i = 0; i < letters; ++i) {
        // The distance from the middle letter runs from -4 to 4, and its square bends the line
        // into an arch: the letters drop by 7, 4, 2, 0, 0, 0, 2, 4 and 7 pixels.
        const double fromMiddle = i - (letters - 1) / 2.0;
        const int drop = static_cast<int>(std::lround(0.45 * fromMiddle * fromMiddle));
        stampGlyph(fill, title[i], titleLeft + i * (letterWidth + gap), 8 + drop, cellWidth, cellHeight);
    }
    // Growing by 3 from both sides closes the 5-pixel gap where strokes of neighbouring letters
    // face each other, which joins the outline into one shape.
    const Mask outline = fill.grown(3);
    // The order matters: shadow, outline, then fill, each covering part of the one before. The
    // shadow is left showing only to the right of and below the outline.
    paintMask(image, outline.shifted(3, 3), qRgb(20, 14, 70));
    paintMask(image, outline, qRgb(28, 44, 150));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!fill.at(x, y))
                continue;
            // Title pixels lie in rows 8 to 56, the last being 8 + 7 + 41, so the blend runs from
            // 0 to 0.96 and stays in the range that mix needs. A larger drop or cell height would
            // need a larger divisor.
            QRgb colour = mix(qRgb(255, 246, 120), qRgb(248, 176, 0), (y - 8) / 50.0);
            // A pixel with nothing above it gets the highlight and one with nothing below it the
            // dark edge. This also catches the insides of letters, so the bars of an E are each
            // lit and shaded.
            if (!fill.at(x, y - 1))
                colour = qRgb(255, 253, 214);
            else if (!fill.at(x, y + 1))
                colour = qRgb(216, 120, 0);
            image.setPixel(x, y, colour);
        }

    // One friend on each side, standing on a little shadow.
    constexpr int figureScale = 2;
    // The shadow has to come first so that the feet cover it. The figure is 16 by 24 map pixels,
    // or 32 by 48 at scale 2, and fills rows 28 to 75, just above the shadow's middle row, 76.
    darkenEllipse(image, 30, 76, 17, 3, 0.35);
    stampPixelMap(image, trainerMap, trainerLegend, 14, 28, figureScale);
    darkenEllipse(image, 391, 76, 17, 3, 0.35);
    stampPixelMap(image, critterMap, critterLegend, 375, 28, figureScale);

    // Program name along the bottom, white with a drop shadow.
    const char name[] = "Quillmere";
    constexpr int nameLetters = sizeof(name) - 1;
    constexpr int nameScale = 2;
    constexpr int nameGap = 2;
    // Nine letters of 10 pixels and eight gaps of 2 make 106, so the name starts at x = 157 and
    // fills rows 76 to 89.
    constexpr int nameWidth = nameLetters * glyphColumns * nameScale + (nameLetters - 1) * nameGap;
    const int nameLeft = (width - nameWidth) / 2;
    Mask nameMask(width, height);
    for (int i = 0; i < nameLetters; ++i)
        stampGlyph(nameMask, name[i], nameLeft + i * (glyphColumns * nameScale + nameGap), 76, nameScale,
                   nameScale);
    paintMask(image, nameMask.shifted(1, 1), qRgb(40, 16, 72));
    paintMask(image, nameMask, qRgb(255, 255, 255));

    // The one-pixel frame goes on last so that nothing painted earlier can break it.
    const QRgb black = qRgb(0, 0, 0);
    for (int x = 0; x < width; ++x) {
        image.setPixel(x, 0, black);
        image.setPixel(x, height - 1, black);
    }
    for (int y = 0; y < height; ++y) {
        image.setPixel(0, y, black);
        image.setPixel(width - 1, y, black);
    }
    return image;
}

// ---------------------------------------------------------------------------
// about.png: the layout the About box places its text over.

QImage makeAbout()
{
    constexpr int width = 328;
    constexpr int height = 283;
    constexpr int stripeRight = 76;
    constexpr int panelBottom = 239;
    QImage image(width, height, QImage::Format_RGB888);
    // The black fill supplies the frame and the dividing lines. The loops below leave out the
    // outermost pixels, column 77 and row 240, so changing their bounds moves or removes a line.
    image.fill(qRgb(0, 0, 0));

    for (int y = 1; y <= panelBottom; ++y) {
        // Runs from 0 in row 1 to 1 in row 239. The stripe goes from (102, 204, 254) to (2, 102,
        // 254), with blue held constant.
        const double t = double(y - 1) / (panelBottom - 1);
        const QRgb colour = qRgb(lerpRounded(102, 2, t), lerpRounded(204, 102, t), 254);
        for (int x = 1; x <= stripeRight; ++x)
            image.setPixel(x, y, colour);
        for (int x = stripeRight + 2; x <= width - 2; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    }

    constexpr int stripTop = panelBottom + 2;
    constexpr int stripBottom = height - 2;
    for (int y = stripTop; y <= stripBottom; ++y) {
        // The grey is interpolated twice: down the left and right edges first, then across between
        // them. In row 261, halfway down, the edges are 164.5 and 187.5, and the middle of the row
        // comes to 176.
        const double ty = double(y - stripTop) / (stripBottom - stripTop);
        const double left = 172 + (157 - 172) * ty;
        const double right = 191 + (184 - 191) * ty;
        for (int x = 1; x <= width - 2; ++x) {
            // Columns 1 to 326 are painted, so dividing by width - 3 = 325 gives exactly 1 at the
            // last of them.
            const double tx = double(x - 1) / (width - 3);
            const int grey = static_cast<int>(std::lround(left + (right - left) * tx));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// icon.png: a little orange dragon with blue wings.

const std::array<const char*, 32> dragonMap = {
    "................................",
    ".KK.............................",
    ".KbKK...................KK......",
    ".KbbbKK................KoK......",
    ".KbLbbbKK.........KKKKKoK.......",
    ".KbLLBbbbKK......KOOOOOOK.......",
    ".KbLBBBbBbbKK...KOOOOOOOOKK.....",
    "..KbLBBbBBBbbK.KOOOOOOWKOOOK....",
    "..KbLBBbBBBBbKKOOOOOOOKKOOOOK...",
    "..KbLBBbBBBBbKOOOOOOOOOOOOOOOK..",
    "..KbLBBbBBBbKOOOOOOOOOOOOOOoOK..",
    "...KbLBbBBBbKOOOOOOOOOOOOOOOOK..",
    "...KbLBbBBbKOOOOOOOOOOKOOOOOK...",
    "....KbLbBBbKOOOOOOOOOOOKKKKK....",
    "....KKbKBKbKOOOOOOOOOOOOOK......",
    "......KK.KKKOOOOOOOOOOKK........",
    "..........KOOOOOYYYYOK..........",
    ".........KOOOOOYYYYYYOK.........",
    "..KK....KoOOOOYYYYYYYOKKK.......",
    ".KRRK...KoOOOOYYYYYYYOOOOK......",
    ".KRFRK..KoOOOOYYYYYYYOKKWK......",
    ".KRFFRK.KoOOOOYYYYYYYOK.K.......",
    "..KRFRK.KooOOOYYYYYYYOK.........",
    "...KRKKKKooOOOOYYYYYOOK.........",
    "....KOOOKoooOOOOYYYOOOK.........",
    "....KoOOOKoooOOOOOOOOOK.........",
    ".....KoOOOKooooOOOOOOK..........",
    "......KooOOKKKoooOKKOOK.........",
    ".......KKooooKKooKK.KooK........",
    ".........KKKKKWWWK..KWWWK.......",
    "..............KKK....KKK........",
    "................................",
};

QImage makeIcon()
{
    // Index 0 is the see-through background; the rest follow the legend.
    const std::vector<std::pair<char, QRgb>> legend = {
        {'.', qRgba(0, 0, 0, 0)},        {'K', qRgb(32, 20, 36)},    {'O', qRgb(248, 132, 32)},
        {'o', qRgb(200, 84, 20)},        {'Y', qRgb(252, 214, 108)}, {'B', qRgb(64, 120, 236)},
        {'b', qRgb(32, 60, 172)},        {'L', qRgb(132, 188, 252)}, {'W', qRgb(255, 255, 255)},
        {'R', qRgb(232, 44, 24)},        {'F', qRgb(252, 228, 64)},
    };
    QList<QRgb> table;
    std::map<char, int> index;
    for (const auto& [key, colour] : legend) {
        // The table's size before the append is the index the colour is about to get: '.' becomes
        // 0, 'K' 1 and 'O' 2. Swapping the two statements would put every index one too high.
        index[key] = static_cast<int>(table.size());
        table.append(colour);
    }

    QImage image(32, 32, QImage::Format_Indexed8);
    // The colours must be in place before the pixels, because setPixel refuses an index beyond the
    // table.
    image.setColorTable(table);
    // For an indexed image setPixel takes a table index, not a colour. A character of dragonMap
    // that is missing from the legend makes at() throw.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, static_cast<uint>(index.at(dragonMap[static_cast<size_t>(y)][x])));
    return image;
}

// Reports a failed save on stderr and returns false, leaving the exit code to main.
bool write(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "make_pictures: cannot write " << path << '\n';
    return false;
}

} // namespace

// Exit codes: 0 when the three pictures are written, 1 when the folder or a picture fails, 2 for a
// wrong number of arguments.
int main(int argc, char** argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_pictures <folder>\n";
        return 2;
    }
    // Nothing is shown, so a display is never needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable has to be
    // set before it.
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders, so a nested path works in one step.
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "make_pictures: cannot create " << folder.path() << '\n';
        return 1;
    }
    // The && stops at the first failure: later pictures are not even drawn, while files already
    // written stay in the folder.
    const bool ok = write(makeBanner(), folder, QStringLiteral("banner.png"))
                    && write(makeAbout(), folder, QStringLiteral("about.png"))
                    && write(makeIcon(), folder, QStringLiteral("icon.png"));
    return ok ? 0 : 1;
}
