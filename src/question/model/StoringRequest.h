#pragma once

#include "net/KWRequest.h"

/// Sends a GET request and hands its "data" to `store`, which answers whether its writes succeeded. The caller hears
/// of success only when they did. Data that `canRead` turns down is damaged: nothing of it is stored, and the caller
/// fails.
inline void getAndStore(const QString& path, const QVariantMap& parameters, std::function<bool(const Json&)> canRead,
                        std::function<bool(const Json&)> store, KWSuccess<> success, KWFailure failure)
{
    const auto received = [canRead, store, success, failure](const Json& data) {
        if (canRead && !canRead(data))
            failure(KWNetWorkError::unreadable());
        else if (store(data))
            success();
        else
            failure(KWNetWorkError::notStored("试题保存失败"));
    };
    KWRequest::get(path, parameters, received, failure);
}

/// Whether the data, where it is a list, holds only items that can be read as the records. Data of another kind
/// replaces nothing.
template<class Record>
bool canReadAnyList(const Json& data)
{
    return !data.isArray() || Record::canReadList(data);
}

/// A failure callback that first runs `clear` when the service says that it has no data.
inline KWFailure clearingOnNoData(void (*clear)(), KWFailure failure)
{
    return [clear, failure](const KWNetWorkError& error) {
        if (error.errorCode == KWReplyCode::noData)
            clear();
        failure(error);
    };
}
