#pragma once

#include <QMap>
#include <QUuid>

namespace demo {

/// The uploaded attachments, `service.state<ObjectStore>()`.
struct ObjectStore {
    /// What the name service hands out and the store asks for.
    const QByteArray signature = "KSS DEMO:" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QMap<QString, QByteArray> objects;
};

} // namespace demo
