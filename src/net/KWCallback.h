#pragma once

#include "net/KWNetWorkError.h"
#include "platform/Callback.h"

template<class... Args>
using KWCallback = Callback<Args...>;

/// `KWSuccess<>` carries nothing, `KWSuccess<ChildList>` a `const ChildList&`.
template<class... Results>
using KWSuccess = KWCallback<const Results&...>;
using KWFailure = KWCallback<const KWNetWorkError&>;
