/*
 * Checks the program's built-in pictures pixel by pixel, both as the accessor functions return
 * them and as the PNG resources decode. The accessors are called before a resource path is read,
 * since they register the resources. Layout tests turn the pixmap into a 32-bit image first and
 * then compare frame, colour areas and gradients with fixed coordinates. Those coordinates hold
 * only for the exact picture sizes, so a resized picture needs new numbers throughout.
 */
#include "Pictures.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <cmath>

namespace {

// The format behind a pixmap depends on the platform. RGB32 gives every pixel an alpha of 255, so
// that pixel() can be compared directly with qRgb(), which sets the same alpha.
QImage rgbImage(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the red channel, which stands for the grey level only where all three channels are
// equal. aboutGreyStrip checks that for the whole strip before it relies on this value.
int grey(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p);
}

// The mask drops the alpha byte, so opaque black, 0xFF000000, counts as black.
bool isBlack(QRgb p)
{
    return (p & 0xFFFFFF) == 0;
}

// Every pixel on the outermost ring of the picture.
bool frameIsBlack(const QImage& image)
{
    // An empty image would give -1 here, skip both loops and pass as black. The callers compare
    // the size first, which rules that out.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x)
        if (!isBlack(image.pixel(x, 0)) || !isBlack(image.pixel(x, bottom)))
            return false;
    for (int y = 0; y <= bottom; ++y)
        if (!isBlack(image.pixel(0, y)) || !isBlack(image.pixel(right, y)))
            return false;
    return true;
}

// Counts the matching pixels in area, edges included: QRect's right() and bottom() are the last
// column and row inside it, hence the <=. The area must lie within the image, as nothing is
// clipped. The plain function pointer accepts lambdas only if they capture nothing.
int countPixels(const QImage& image, const QRect& area, bool (*match)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void sizesAndFormats_data();
    void sizesAndFormats();
    void iconIsTransparentPalettePicture();
    void bannerLayout();
    void aboutStripeAndPanel();
    void aboutGreyStrip();
};

void PicturesTest::sizesAndFormats_data()
{
    // The number selects the accessor in the test body; the path names the resource that should
    // hold the same picture.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("banner") << 0 << QStringLiteral(":/banner.png") << QSize(421, 97) << false;
    QTest::newRow("about") << 1 << QStringLiteral(":/about.png") << QSize(328, 283) << false;
    QTest::newRow("icon") << 2 << QStringLiteral(":/icon.png") << QSize(32, 32) << true;
}

void PicturesTest::sizesAndFormats()
{
    QFETCH(int, which);
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    // Going through the accessor first is what registers the resources.
    QPixmap picture;
    if (which == 0)
        picture = bannerPicture();
    else if (which == 1)
        picture = aboutPicture();
    else {
        // QIcon may hand out a smaller pixmap than asked for, so the exact size must be among the
        // available ones before it is requested.
        QVERIFY(programIcon().availableSizes().contains(size));
        picture = programIcon().pixmap(size);
    }
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);

    // Decoding the resource itself shows the alpha channel as stored in the PNG; a pixmap may have
    // been converted to another format.
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
}

void PicturesTest::iconIsTransparentPalettePicture()
{
    // This call has to come before the reader, so that the resource is registered even when this
    // test runs alone.
    QVERIFY(!programIcon().isNull());
    QImageReader reader(QStringLiteral(":/icon.png"));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() > 2);
    QVERIFY(icon.colorCount() <= 256);
    // pixel() looks the index up in the colour table, so alpha can be read from a palette image
    // too. All four corners must be fully transparent.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(0, 31)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
    // The dragon itself is opaque and mostly orange.
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    // The two ranges cannot overlap, since orange needs blue below 80 and blue needs it above 150.
    // No pixel is counted twice.
    const auto orange = [](QRgb p) { return qAlpha(p) == 255 && qRed(p) > 180 && qGreen(p) > 60 && qGreen(p) < 170 && qBlue(p) < 80; };
    const auto blue = [](QRgb p) { return qAlpha(p) == 255 && qBlue(p) > 150 && qRed(p) < 150; };
    int orangeCount = 0;
    int blueCount = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            orangeCount += orange(icon.pixel(x, y)) ? 1 : 0;
            blueCount += blue(icon.pixel(x, y)) ? 1 : 0;
        }
    // Lower bounds out of 32 x 32 = 1024 pixels, so small changes to the drawing still pass.
    QVERIFY(orangeCount > 150);
    QVERIFY(blueCount > 40);
}

void PicturesTest::bannerLayout()
{
    const QImage banner = rgbImage(bannerPicture());
    QCOMPARE(banner.size(), QSize(421, 97));
    QVERIFY(frameIsBlack(banner));

    // Red at the top left, blue-violet at the bottom right.
    const QRgb topLeft = banner.pixel(2, 2);
    // Mirrors (2, 2): two pixels in from the last column 420 and the last row 96, clear of the
    // black frame.
    const QRgb bottomRight = banner.pixel(418, 94);
    QVERIFY(qRed(topLeft) > 200 && qBlue(topLeft) < 100);
    QVERIFY(qBlue(bottomRight) > 180 && qBlue(bottomRight) > qRed(bottomRight));

    // Yellow title lettering in the upper middle, white name along the bottom.
    const auto yellow = [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 150 && qBlue(p) < 90; };
    const auto white = [](QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; };
    // The area spans columns 100 to 320 and rows 5 to 49, 9945 pixels, of which more than 1500
    // must be yellow.
    QVERIFY(countPixels(banner, QRect(100, 5, 221, 45), yellow) > 1500);
    QVERIFY(countPixels(banner, QRect(120, 70, 181, 22), white) > 150);
}

void PicturesTest::aboutStripeAndPanel()
{
    const QImage about = rgbImage(aboutPicture());
    QCOMPARE(about.size(), QSize(328, 283));
    QVERIFY(frameIsBlack(about));

    for (int y = 1; y <= 239; ++y) {
        // t runs from 0 in row 1 to 1 in row 239. Row 120 gives t = 119 / 238 = 0.5 and so the
        // colour (52, 153, 254). Rounding must stay as it is, because the comparison below allows
        // no tolerance.
        const double t = (y - 1) / 238.0;
        const QRgb expected = qRgb(int(std::lround(102 - 100 * t)), int(std::lround(204 - 102 * t)), 254);
        for (int x = 1; x <= 76; ++x)
            if (about.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("stripe pixel (%1,%2) is %3, want %4")
                                     .arg(x).arg(y).arg(about.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                     .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        // Column 77 is the black line between the stripe, columns 1 to 76, and the white panel,
        // which starts at column 78.
        QVERIFY2(isBlack(about.pixel(77, y)), qPrintable(QString::number(y)));
    }
    // Both ends of the gradient as literals, so that a mistake in the formula above cannot pass
    // unnoticed.
    QCOMPARE(about.pixel(1, 1), qRgb(102, 204, 254));
    QCOMPARE(about.pixel(76, 239), qRgb(2, 102, 254));

    // The four corners of the panel and two points inside it; the rest of the panel is not
    // checked.
    const QPoint panelPoints[] = {{78, 1}, {326, 1}, {78, 239}, {326, 239}, {200, 120}, {150, 30}};
    for (const QPoint& p : panelPoints)
        QCOMPARE(about.pixel(p), qRgb(255, 255, 255));

    // Row 240 separates the upper part from the grey strip and is black across the full width,
    // frame columns included.
    for (int x = 0; x < 328; ++x)
        QVERIFY2(isBlack(about.pixel(x, 240)), qPrintable(QString::number(x)));
}

void PicturesTest::aboutGreyStrip()
{
    const QImage about = rgbImage(aboutPicture());
    // The strip fills rows 241 to 281 between the black line and the bottom frame in row 282.
    for (int y = 241; y <= 281; ++y)
        for (int x = 1; x <= 326; ++x) {
            const QRgb p = about.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                QFAIL(qPrintable(QStringLiteral("strip pixel (%1,%2) is not grey").arg(x).arg(y)));
        }

    // The corner levels may be off by 2 either way, so 170 to 174 passes for 172.
    const auto near = [](int value, int want) { return std::abs(value - want) <= 2; };
    QVERIFY2(near(grey(about, 1, 241), 172), qPrintable(QString::number(grey(about, 1, 241))));
    QVERIFY2(near(grey(about, 326, 241), 191), qPrintable(QString::number(grey(about, 326, 241))));
    QVERIFY2(near(grey(about, 1, 281), 157), qPrintable(QString::number(grey(about, 1, 281))));
    QVERIFY2(near(grey(about, 326, 281), 184), qPrintable(QString::number(grey(about, 326, 281))));

    // Never darker to the right, never lighter downwards.
    for (int y = 241; y <= 281; ++y)
        for (int x = 2; x <= 326; ++x)
            QVERIFY(grey(about, x, y) >= grey(about, x - 1, y));
    // Starts at row 242 because each pixel is compared with the one above it, and row 240 is the
    // black line. Equal neighbours are allowed in both directions: about 19 grey levels spread
    // over 326 columns cannot rise at every step.
    for (int x = 1; x <= 326; ++x)
        for (int y = 242; y <= 281; ++y)
            QVERIFY(grey(about, x, y) <= grey(about, x, y - 1));
}

// QPixmap and QIcon need a GUI application object, which this macro creates and the guiless one
// does not.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
