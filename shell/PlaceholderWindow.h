/*
 * Declares a main window that adds only its constructor's setup.
 */
#pragma once
#include <QMainWindow>
class PlaceholderWindow : public QMainWindow {
    Q_OBJECT
public:
    PlaceholderWindow();
};
