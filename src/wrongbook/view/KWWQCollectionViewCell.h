#pragma once

#include "ui/Button.h"
#include "wrongbook/model/KWWQSubjectsModel.h"

/// One subject's folder, followed by the gap to its right into which its dot hangs.
class KWWQCollectionViewCell : public View {
    Q_OBJECT

public:
    static constexpr int spacing = 14;

    KWWQCollectionViewCell(const KWWQSubjectsModel& folder, int folderWidth);

    /// The folder itself, which takes the taps.
    Button* const container;
};
