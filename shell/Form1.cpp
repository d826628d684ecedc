/*
 * Builds the main window and sends its commands to the other windows. Load creates the window,
 * places the banner, framed label and buttons by twips, adds the menus, and connects buttons and
 * entries to the handlers in Form1.h. The handlers that open something go through ShowForm, which
 * asks ProgramWindows for the form and shows it, so a button and its View entry end in the same
 * call. Exit unloads this form instead.
 */
#include "Form1.h"

#include "CommandButton.h"
#include "Frame.h"
#include "Pictures.h"
#include "ProductInfo.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using platform::TwipsRect;

namespace {

// The parent owns the new button, so callers need not delete it. The name becomes the Qt object
// name, by which findChild can look it up.
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, TwipsRect geometry)
{
    auto* button = new platform::CommandButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry.toPixels());
    return button;
}

QAction* addEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void Form1::ShowForm(ProgramWindows::Target target)
{
    // The reference comes from windows_, which keeps ownership, so nothing is freed here.
    windows_.instance(target).Show();
}

platform::FormWindow* Form1::Load()
{
    auto* window = new platform::FormWindow(QStringLiteral("Form1"), ProductInfo::Name, platform::pixelSize(6315, 2985));
    QWidget* client = window->client();

    auto* image = new QLabel(client);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(bannerPicture());
    // At 15 twips to a pixel this is 421 by 97, the size makeBanner draws. QLabel does not scale
    // its pixmap by default, so the two sizes must change together.
    image->setGeometry(TwipsRect{0, 0, 6315, 1455}.toPixels());

    auto* frame = new platform::Frame(QString(), platform::FormColor::system(QPalette::WindowText), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect{120, 2280, 6135, 615}.toPixels());
    auto* label = new QLabel(ProductInfo::MakerLine, frame);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    // Relative to the frame, the label's parent, not to the window.
    label->setGeometry(TwipsRect{2160, 240, 1815, 255}.toPixels());

    // Button and form numbers differ: Command1 leads to Form3, Command2 to Form2 and Command3 to
    // Form4.
    QPushButton* command1 = addButton(client, "Command1", QStringLiteral("Gym Leaders 1-4"), {240, 1680, 1455, 375});
    QPushButton* command2 = addButton(client, "Command2", QStringLiteral("Gym Leaders 5-8"), {2520, 1680, 1455, 375});
    QPushButton* command3 = addButton(client, "Command3", QStringLiteral("Elite Four"), {4680, 1680, 1455, 375});
    // The lambdas call into this Form1, so it must outlive the window. With window as the context
    // object, the connections end when the window is destroyed.
    QObject::connect(command1, &QPushButton::clicked, window, [this] { Command1_Click(); });
    QObject::connect(command2, &QPushButton::clicked, window, [this] { Command2_Click(); });
    QObject::connect(command3, &QPushButton::clicked, window, [this] { Command3_Click(); });
    // The second call continues from command2, so the order of these two lines gives the chain 1,
    // 2, 3.
    QWidget::setTabOrder(command1, command2);
    QWidget::setTabOrder(command2, command3);
    command1->setFocus();

    QMenuBar* bar = window->menuBar();
    QAction* exit = addEntry(addMenu(bar, "cmdFile", QStringLiteral("&File")), "cmdExit", QStringLiteral("Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QMenu* view = addMenu(bar, "cmdView", QStringLiteral("&View"));
    QAction* gym = addEntry(view, "cmdGym", QStringLiteral("Gym Leaders 1-4"));
    QAction* gym2 = addEntry(view, "cmdGym2", QStringLiteral("Gym Leaders 5-8"));
    QAction* elite4 = addEntry(view, "cmdElite4", QStringLiteral("Elite Four"));
    QAction* about = addEntry(addMenu(bar, "cmdHelp", QStringLiteral("&Help")), "cmdAbout", QStringLiteral("About"));

    QObject::connect(exit, &QAction::triggered, window, [this] { cmdExit_Click(); });
    QObject::connect(gym, &QAction::triggered, window, [this] { cmdGym_Click(); });
    QObject::connect(gym2, &QAction::triggered, window, [this] { cmdGym2_Click(); });
    QObject::connect(elite4, &QAction::triggered, window, [this] { cmdElite4_Click(); });
    QObject::connect(about, &QAction::triggered, window, [this] { cmdAbout_Click(); });
    return window;
}
