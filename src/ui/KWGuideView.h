#pragma once

#include "View/Base/View.h"

#include <functional>

/// Lays a first-use guide over the whole application: a dimmed layer under pictures that the caller supplies.
class KWGuideView : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~KWGuideView() override;

    /// Shows the overlay and hands the block an empty, window-sized view to fill. An earlier guide's content goes.
    void showWithGuideViewShowBlock(const std::function<void(View* mainView)>& block = {});
    void close();
    bool isShown() const { return !window.isNull(); }

private:
    QPointer<View> window;
};
