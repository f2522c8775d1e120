#pragma once

#include <QWidget>

namespace vestra {
namespace model {
class Model;
}

// The print page. Stand-in with the interface the shell uses.
class PrintView : public QWidget
{
    Q_OBJECT

public:
    explicit PrintView(QWidget *parent = nullptr);
    void setModel(model::Model *model);

private:
    model::Model *mModel = nullptr;
};

} // namespace vestra
