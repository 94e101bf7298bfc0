#pragma once

#include "ui/Label.h"
#include "ui/RemoteImageView.h"

/// The personal centre's coloured head: the parent's avatar and whose parent they are.
class KWMeHeaderView : public View {
    Q_OBJECT

public:
    KWMeHeaderView();

    RemoteImageView* const avatarButton;
    Label* const nameLabel;
};
