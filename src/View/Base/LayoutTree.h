#pragma once

#include "View/Base/Layout.h"

#include <QLayout>

#include <memory>

/// The Qt layout behind row(), column() and pin(): one for a view, however deeply its description nests.
class LayoutTree : public QLayout {
    Q_OBJECT

public:
    /// The view's layout, made on first use.
    static LayoutTree* of(QWidget* view);

    void setContent(LayoutItem content);
    void addPinned(LayoutItem item);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    explicit LayoutTree(QWidget* view);
    void adopt(const LayoutItem& item);
    bool hasContent() const;

    /// An overlay of the content, always first, and the pinned items.
    LayoutItem root;
    std::vector<std::unique_ptr<QLayoutItem>> items;
};
