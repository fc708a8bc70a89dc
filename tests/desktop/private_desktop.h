#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <functional>

namespace tests {

// Whether the condition comes true before a deadline that leaves room for a busy machine.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A process that ends with the test, however the test ends.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;
};

// An X server with a window manager, all the test's own: the user's pointer is never touched.
class PrivateDesktop {
public:
    PrivateDesktop();

    // Runs a command on this desktop and gives its output.
    QString run(const QString& command);

    [[nodiscard]] QImage screenshot(const QRect& area) const;

    QProcessEnvironment environment;

private:
    QTemporaryDir home_;
    ChildProcess server_;
    ChildProcess manager_;
};

}  // namespace tests
