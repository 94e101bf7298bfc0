#pragma once

#include "ui/ScrollView.h"
#include "wrongbook/model/KWWQSubjectsModel.h"

class KWGroupStackView;
class KWWQCollectionHeaderView;
class EmptyView;
class Label;

/// The way into the wrong-question book: a folder for each subject, under the totals. It sends no request; its host
/// hands it the stored folders whenever it appears, which is also what takes an opened folder's dot away. Without
/// folders it says that there are none, once no load of them is under way (see `loading`).
class KWWQCollectionView : public ScrollView {
    Q_OBJECT

public:
    KWWQCollectionView();

    /// Takes effect with the next `setupContent`.
    void setSubjectsArray(const QList<KWWQSubjectsModel>& folders) { subjectsArray = folders; }
    void setupContent();

private:
    void openFolder(const KWWQSubjectsModel& folder);

    QList<KWWQSubjectsModel> subjectsArray;
    KWWQCollectionHeaderView* const headerView;
    KWGroupStackView* const gridView;
    Label* const emptyLabel;
    EmptyView* const emptyView;
};
