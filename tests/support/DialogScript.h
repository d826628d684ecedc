#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives real modal dialogs through several steps from a timer. A step
// returns true once done. Whatever may show a box of its own runs posted,
// so the timer keeps ticking in the box's loop; after five seconds every
// dialog is rejected.
class DialogScript {
public:
    using Step = std::function<bool(QWidget* modal)>;

    explicit DialogScript(QList<Step> steps)
        : steps_(std::move(steps))
    {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(20);
    }

    bool finished() const { return next_ == steps_.size(); }
    bool gaveUp() const { return gaveUp_; }

private:
    void tick()
    {
        if (gaveUp_)
            return;
        if (clock_.elapsed() > 5000) {
            gaveUp_ = true;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        if (!finished() && steps_[next_](QApplication::activeModalWidget()))
            ++next_;
    }

    QList<Step> steps_;
    qsizetype next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    bool gaveUp_ = false;
};
