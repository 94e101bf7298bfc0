/*
 * Starts the demo service, prints sample logins and pupils to try it with, and serves requests
 * until the event loop ends. Text messages go to standard output, where the codes needed for
 * binding can be read.
 */
#include "demo/DemoService.h"
#include "demo/TextMessages.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

void printWelcome(const demo::DemoService& service)
{
    using namespace demo::sample;
    const std::pair<demo::Login, const char*> logins[] = {{parent, "a parent of two children"},
                                                          {otherParent, "a parent of one"},
                                                          {withoutChild, "no child bound yet"},
                                                          {withoutPhone, "from a school, no phone bound yet"},
                                                          {student, "a student, who is turned away"}};
    std::printf("Quillmark demo service at %s\nSample logins:\n", qPrintable(service.url()));
    for (const auto& [login, description] : logins)
        std::printf("  %-12s %s   %s\n", login.name, login.password, description);
    const demo::Pupil& pupil = service.sampleChild();
    const demo::Pupil& namesake = pupil.school->namesake();
    // The text from qPrintable lives only until the end of the statement, so it is used within the
    // call and never kept in a pointer.
    std::printf(
        "Pupils to bind (SMS codes are printed here):\n  %s  准考证号 %s\n  %s  学号 %s, found at two schools\n",
        qPrintable(pupil.name), qPrintable(pupil.testTicket), qPrintable(namesake.name),
        qPrintable(namesake.studentNumber));
    std::printf("Send the first parent a notice:\n  curl %s -d text=Hello\n\n",
                qPrintable(service.url("/demo/notices")));
    // Output to a pipe or file is buffered, so without the flush a reader would see nothing while
    // the service runs on.
    std::fflush(stdout);
}

void printTextMessage(const QString& phoneNumber, const QString& code)
{
    std::printf("SMS to %s: %s\n", qPrintable(phoneNumber), qPrintable(code));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures are drawn with fonts, but never on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor chooses the platform, so the variable has to be set before it.
    QGuiApplication application(argc, argv);

    const QCommandLineOption port("port", "The port on 127.0.0.1; by default any free one.", "number", "0");
    const QCommandLineOption large("large", "Give the first child 200 exams, 2,000 wrong questions and 5,000 notices.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Quillmark's servers, with simulated schools.");
    parser.addHelpOption();
    parser.addOptions({port, large});
    // Ends the program itself after --help or an unknown option.
    parser.process(application);

    bool isPort = false;
    // Text such as "abc" or a number such as 70000 clears isPort and yields 0, which would make
    // the service listen on any free port. That is why isPort is tested below as well as
    // isListening().
    demo::DemoService service(
        {.port = parser.value(port).toUShort(&isPort), .large = parser.isSet(large), .keepsRequests = false});
    if (!isPort || !service.isListening()) {
        std::fprintf(stderr, "Cannot listen on port %s\n", qPrintable(parser.value(port)));
        return 1;
    }
    // Requests are handled only once exec() runs, so no code can be sent before the printer is
    // attached.
    service.state<demo::TextMessages>().onSent = printTextMessage;
    printWelcome(service);
    return application.exec();
}
