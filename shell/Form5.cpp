/*
 * Builds the About box as a picture with text labels and an OK button laid over it. Load creates
 * the picture label first and the rest after it, because later siblings are stacked on top. OK
 * calls Command1_Click, which unloads the form.
 */
#include "Form5.h"

#include "CommandButton.h"
#include "Pictures.h"
#include "ProductInfo.h"
#include "FormLook.h"
#include "Twips.h"

#include <QLabel>

using platform::TwipsRect;

namespace {

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, TwipsRect geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(geometry.toPixels());
    // Title-bar text colour has no counterpart in the palette: white.
    label->setAutoFillBackground(true);
    // The palette is changed in a copy, so it takes effect only once it is set back. Window is the
    // role that the automatic background fill paints with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

platform::FormWindow* Form5::Load()
{
    auto* window = new platform::FormWindow(QStringLiteral("Form5"), QStringLiteral("About"), platform::pixelSize(4920, 4245));
    QWidget* client = window->client();

    auto* image = new QLabel(client);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(aboutPicture());
    // At 15 twips to a pixel this is 328 by 283, the size makeAbout draws. The text labels then
    // fall on its white panel and the button, at rows 248 to 272, on the grey strip.
    image->setGeometry(TwipsRect{0, 0, 4920, 4245}.toPixels());

    addLabel(client, "Label1", ProductInfo::Name, {1320, 240, 3495, 375})
        ->setFont(platform::formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    addLabel(client, "Label2", QStringLiteral("Version %1").arg(ProductInfo::ShortVersion), {2640, 840, 855, 255});
    addLabel(client, "Label3",
             QStringLiteral("A program to change which Pokémon Gym Leaders and the Elite 4 use in Red and Blue ROMs."),
             {1320, 1440, 3255, 855})
        ->setFont(platform::formFont(QStringLiteral("MS Reference Sans Serif"), 9, false));
    addLabel(client, "Label5", ProductInfo::ThanksLine, {1320, 2520, 3495, 495});
    addLabel(client, "Label4", ProductInfo::MakerLine, {1200, 3240, 1815, 255});

    auto* ok = new platform::CommandButton(QStringLiteral("OK"), client);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipsRect{3120, 3720, 1575, 375}.toPixels());
    ok->setFocus();
    // The lambda uses this Form5, which must therefore outlive the window; the connection ends
    // with the window.
    QObject::connect(ok, &QPushButton::clicked, window, [this] { Command1_Click(); });
    return window;
}
