#pragma once

#include <QObject>
#include <QSet>

namespace platform {

class FormInstance;

// Keeps count of the loaded forms; the program ends when the last one is unloaded.
class FormsRuntime : public QObject {
    Q_OBJECT
public:
    static FormsRuntime& instance();

    int loadedCount() const { return int(loaded_.size()); }

signals:
    void lastFormUnloaded();

private:
    friend class FormInstance;
    void loaded(FormInstance* form) { loaded_.insert(form); }
    void unloaded(FormInstance* form);

    QSet<FormInstance*> loaded_;
};

} // namespace platform
