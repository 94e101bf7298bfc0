#pragma once

#include "launch/KWAppController.h"
#include "ui/PhoneWindow.h"

/// One run of the application: making it launches, and it follows the desktop's events until it is destroyed.
class AppDelegate : public QObject {
public:
    /// `launchNotification` is the payload of the notification that started the application, if one did.
    explicit AppDelegate(const Json& launchNotification = {});

    /// A push service has given the device its token, which the messaging server learns with a CONN.
    void didRegisterForRemoteNotificationsWithDeviceToken(const QString& token);

    PhoneWindow window;
    KWAppController controller;

private:
    void applicationStateChanged(Qt::ApplicationState state);

    bool isInBackground = false;
};
