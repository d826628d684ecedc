#include "FormLook.h"
#include "Frame.h"

#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// A frame that tells where its style puts the caption.
class CaptionedFrame : public platform::Frame {
public:
    using Frame::Frame;

    QRect captionRect() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    }
};

struct Pixels {
    int inCaption = 0; // of the given colour
    int outsideCaption = 0;
    int unlikeBackground = 0; // in the caption
};

Pixels countPixels(const QImage& image, const QRect& caption, QRgb color, QRgb background)
{
    Pixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & RGB_MASK;
            const bool inCaption = caption.contains(x, y);
            if (pixel == (color & RGB_MASK))
                ++(inCaption ? count.inCaption : count.outsideCaption);
            if (inCaption && pixel != (background & RGB_MASK))
                ++count.unlikeBackground;
        }
    }
    return count;
}

} // namespace

// What a frame draws: its caption in its own colour while enabled, greyed
// while disabled, and the colour on nothing but the caption.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void captionPixels()
    {
        const QColor red(255, 0, 0);
        QWidget form;
        // Bold and large, so that the strokes have pixels of the full colour.
        form.setFont(platform::formFont(QStringLiteral("MS Sans Serif"), 14, true));
        CaptionedFrame frame(QStringLiteral("Rom Information"), platform::FormColor::rgb(255, 0, 0), &form);
        frame.setGeometry(0, 0, 240, 80);
        auto* inside = new QLabel(QStringLiteral("Pokémon Red"), &frame);
        inside->setGeometry(12, 36, 200, 30);
        platform::applyFormLook(&form);
        QVERIFY(platform::formStyle());
        QCOMPARE(frame.style(), platform::formStyle());

        const QRect caption = frame.captionRect();
        QVERIFY(!caption.isEmpty());
        QVERIFY(frame.rect().contains(caption));
        const QRgb background = frame.palette().color(QPalette::Window).rgb();

        const Pixels enabled = countPixels(frame.grab().toImage(), caption, red.rgb(), background);
        QVERIFY2(enabled.inCaption >= 20, qPrintable(QString::number(enabled.inCaption)));
        QCOMPARE(enabled.outsideCaption, 0);

        frame.setEnabled(false);
        const Pixels disabled = countPixels(frame.grab().toImage(), caption, red.rgb(), background);
        QCOMPARE(disabled.inCaption, 0);
        QCOMPARE(disabled.outsideCaption, 0);
        // Greyed, not gone.
        QVERIFY2(disabled.unlikeBackground >= 20, qPrintable(QString::number(disabled.unlikeBackground)));
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
