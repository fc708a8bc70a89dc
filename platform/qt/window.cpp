#include "platform/qt/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

namespace platform::qt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The timers see the clock advance in beats of 10 ms. Those that were started at different moments
// then tick together and share one repaint, which costs far more than their handlers do.
using Beats = std::chrono::duration<Clock::rep, std::centi>;

constexpr float kTwipsPerPoint = 20;

float toTwips(qreal pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

Size toTwips(QSize size) {
    return {.Width = toTwips(size.width()), .Height = toTwips(size.height())};
}

Point toTwips(QPointF point) {
    return {.X = toTwips(point.x()), .Y = toTwips(point.y())};
}

}  // namespace

Window::Window(Form& form) : form_(form) {
    setUpFrame();
    setUpTextBox();
    for (const Sprite* sprite : form_.sprites) sprites_.emplace_back(*sprite);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { deliver([] { /* only time has passed */ }); });
}

void Window::open() {
    deliver([this] {
        form_.open();
        show();
    });
}

void Window::setUpFrame() {
    const FormDescription& description = form_.description;
    setWindowTitle(QString::fromStdString(description.Caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint, description.MinButton);
    setWindowFlag(Qt::WindowMaximizeButtonHint, description.MaxButton);

    QRect client(0, 0, toPixels(description.ClientArea.Width),
                 toPixels(description.ClientArea.Height));
    client.moveCenter(screen()->availableGeometry().center());
    setGeometry(client);
    if (description.BorderStyle == BorderStyle::FixedSingle) setFixedSize(client.size());
}

void Window::setUpTextBox() {
    const TextBox& box = *form_.textBox;

    // Sized in pixels like the box, so that no setting of the desktop makes the text outgrow it.
    QFont boxFont(QString::fromStdString(box.Font.Name));
    boxFont.setPixelSize(toPixels(box.Font.Points * kTwipsPerPoint));
    boxFont.setBold(box.Font.Bold);

    textBox_.setFont(boxFont);
    textBox_.setGeometry(pixelsOf(box));
    textBox_.setFrame(false);
    textBox_.setAlignment(Qt::AlignHCenter | Qt::AlignTop);  // its foot may lie outside the window
    textBox_.setReadOnly(box.Locked);
    textBox_.setFocus();
    textBox_.installEventFilter(this);
    connect(&textBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.textBox->Text = text.toStdString(); });
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    deliver([&] { form_.mouseMoved(toTwips(event->position())); });
}

// QWidget sends the second press of a double click here as well.
void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    deliver([&] { form_.leftButtonPressed(toTwips(event->position())); });
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    deliver([&] { form_.leftButtonReleased(toTwips(event->position())); });
}

// The text box holds the focus, so keys are picked up on their way to it.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (const QChar character : static_cast<QKeyEvent*>(event)->text()) {
            deliver([&] { form_.keyTyped(character.unicode()); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Qt clips all of this to the places that need repainting.
void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(form_.description.BackColor));

    const Line& line = *form_.line;
    painter.setPen(Qt::black);
    painter.drawLine(toPixels(line.X1), toPixels(line.Y1), toPixels(line.X2), toPixels(line.Y2));

    for (const SpriteView& sprite : sprites_) sprite.paint(painter);
}

// Every way to a handler leads through here: the event, the ticks that are due, the repaint.
void Window::deliver(const std::function<void()>& event) {
    if (failed_) return;
    try {
        event();
        reportSize();
        form_.timers.run(std::chrono::floor<Beats>(Clock::now()));
    } catch (const PictureError& error) {
        fail(error);
        return;
    }

    showChanges();
    if (const auto deadline = form_.timers.nextDeadline()) {
        const auto wait = std::chrono::ceil<Beats>(*deadline) - Clock::now();
        alarm_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(wait), 0ms));
    }
}

// Done before every tick: on X11 the frame arrives after the window is shown, and no event says so.
void Window::reportSize() {
    if (isMinimized()) return;
    form_.sized(toTwips(size()), toTwips(windowHandle()->frameGeometry().size()));
}

void Window::showChanges() {
    for (SpriteView& sprite : sprites_) update(sprite.follow(devicePixelRatio()));

    // Setting the same text again would take the caret and the selection from the player.
    const std::string& text = form_.textBox->Text;
    if (text != textBox_.text().toStdString()) textBox_.setText(QString::fromStdString(text));
}

void Window::fail(const PictureError& error) {
    failed_ = true;  // the box runs an event loop of its own, which must not reach the game
    std::cerr << QApplication::applicationName().toStdString() << ": " << error.what() << '\n';

    QMessageBox box(QMessageBox::Critical, windowTitle(), error.what(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    QApplication::exit(EXIT_FAILURE);
}

}  // namespace platform::qt
