// quillmark-launch is the application, built from its own main(), with this file added: as soon as the application
// object is made, it waits for the end of the launch, reports it and quits. So it loads and runs at launch what the
// application does, and nothing that the other measurements need.
//
// The launch ends with the first frame that shows the home page's latest score, or the launch advertisement over a
// home page that holds it. With QUILLMARK_BENCH_UNTIL=request it ends instead when the sign-in request has been sent:
// the launch of a parent who has signed in before sends nothing of the account's before the secrets are unsealed, and
// signs in again first.

#include "FirstFrame.h"

#include "net/KWSessionRequest.h"
#include "score/view/KWStudentStatusView.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

/// Whether the widget is the score label of the home page's status view once it shows a score.
bool isHomeScore(const QWidget* widget)
{
    const QString text = widget->property("text").toString();
    if (widget->objectName() != "scoreLabel" || text.isEmpty() || !text.front().isDigit())
        return false;
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<KWStudentStatusView*>(ancestor))
            return true;
    }
    return false;
}

/// Whether the widget's paint ends a launch: the home page's score label, or the launch advertisement that covers it,
/// once the home page beneath it holds the child's latest score.
bool endsTheLaunch(QWidget* widget)
{
    if (isHomeScore(widget))
        return true;
    if (widget->objectName() != "advertisementView")
        return false;
    const QList<QWidget*> labels = widget->window()->findChildren<QWidget*>("scoreLabel");
    return std::any_of(labels.begin(), labels.end(), [](const QWidget* label) { return isHomeScore(label); });
}

/// Ends the launch once a reply of any network access manager reports the sign-in request sent. A reply is made as a
/// child of its manager, which hears of it before the reply is whole; it is watched from the next turn of the event
/// loop, long before its request can have reached the network thread and come back sent.
class SignInRequest : public QObject {
public:
    explicit SignInRequest(FirstFrame* frame)
        : frame(frame)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<QNetworkAccessManager*>(watched)) {
            const QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            QMetaObject::invokeMethod(
                this,
                [this, child] {
                    auto* reply = qobject_cast<QNetworkReply*>(child.data());
                    if (reply && reply->request().url().path().endsWith(KWSessionRequest::sessionPath))
                        connect(reply, &QNetworkReply::requestSent, frame, &FirstFrame::end);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    FirstFrame* frame;
};

void reportTheLaunch()
{
    if (qEnvironmentVariable("QUILLMARK_BENCH_UNTIL") == u"request") {
        auto* frame = new FirstFrame([](QWidget*) { return false; });
        frame->setParent(qApp);
        (new SignInRequest(frame))->setParent(frame);
    } else {
        (new FirstFrame(endsTheLaunch))->setParent(qApp);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportTheLaunch)
