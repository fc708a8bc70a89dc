#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/qt/sprite_view.h"

namespace platform::qt {

// A form on the desktop: passes input and time to the form, and shows what its handlers change.
class Window : public QWidget {
public:
    explicit Window(Form& form);

    // Loads the form, shows it and sets its timers going.
    void open();

private:
    void setUpFrame();
    void setUpTextBox();

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void deliver(const std::function<void()>& event);
    void reportSize();
    void showChanges();
    void fail(const PictureError& error);

    Form& form_;
    std::vector<SpriteView> sprites_;
    QLineEdit textBox_{this};
    QTimer alarm_;
    bool failed_ = false;
};

}  // namespace platform::qt
