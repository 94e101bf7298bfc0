#pragma once

#include "net/KWRequest.h"

/// Sends a GET request and hands its "data" to `store`, which answers whether its writes succeeded. The caller hears
/// of success only when they did.
inline void getAndStore(const QString& path, const QVariantMap& parameters, std::function<bool(const Json&)> store,
                        KWSuccess<> success, KWFailure failure)
{
    const auto received = [store, success, failure](const Json& data) {
        if (store(data))
            success();
        else
            failure(KWNetWorkError::notStored("试题保存失败"));
    };
    KWRequest::get(path, parameters, received, failure);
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
