#include "platform/qt/desktop.h"

#include <QApplication>
#include <QLoggingCategory>
#include <array>
#include <cstdlib>
#include <iostream>

#include "platform/qt/pictures.h"
#include "platform/qt/window.h"

namespace platform::qt {
namespace {

// Without a display Qt prints a page of advice and aborts. Its last message is the only chance to
// leave in good order.
void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*message*/) {
    if (type != QtFatalMsg) return;

    std::cerr << QApplication::applicationName().toStdString()
              << ": Cannot open a display. Is there one, and does Qt have a plug-in for it?\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Services services() {
    return {.draw = fixedDraws(), .builtInPicture = builtInPicture, .loadPicture = loadPicture};
}

int run(std::string programName, Form& form) {
    // Qt would act on options of its own in the real command line, so it gets only the name.
    int argumentCount = 1;
    std::array<char*, 2> arguments{programName.data(), nullptr};

    QApplication::setApplicationName(QString::fromStdString(programName));
    const QtMessageHandler usualHandler = qInstallMessageHandler(exitOnFatalMessage);
    const QApplication application(argumentCount, arguments.data());
    qInstallMessageHandler(usualHandler);

    // A picture that Qt refuses is reported by the window, with its name.
    QLoggingCategory::setFilterRules("qt.gui.imageio.warning=false");

    Window window(form);
    window.open();
    return QApplication::exec();
}

}  // namespace platform::qt
