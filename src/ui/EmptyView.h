#pragma once

#include "View/Base/View.h"

/// What a list without rows says.
enum class BlankType {
    NoData = 0,
    NoNetwork = 2,
    NoScoresPublished = 8,
    NoScoresYet = 9,
};

/// A picture and a few words, a little above the middle of the view. Taps and drags pass through it.
class EmptyView : public View {
    Q_OBJECT

public:
    struct Content {
        QString imageName{};
        QString title{};
        int titleSize = 17;
        QString description{};
    };

    explicit EmptyView(BlankType type);
    explicit EmptyView(const Content& content);
};
