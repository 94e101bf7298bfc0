#pragma once

#include "ui/EmptyView.h"
#include "ui/ScrollView.h"
#include "ui/TableSection.h"

#include <map>

class Button;

/// A list of sections that builds only the rows in view, and shows an empty view while it has no rows.
/// Inside another scroll view, call setScrollEnabled(false): the table then builds all rows and is as high as they are.
class KWTableView : public ScrollView {
    Q_OBJECT

public:
    enum class Style {
        /// Section headers stick to the top while their section is in view.
        Plain,
        /// Sections are blocks with a line above and below and 15 points after them.
        Grouped,
    };

    explicit KWTableView(Style style = Style::Plain);

    /// Replaces the content and keeps the scroll position.
    void setSections(std::vector<TableSection> sections);
    /// Builds the rows in view anew from the same sections.
    void reloadData();
    /// Asks `heightForRow` again for one row. Its cell stays, and so does what is in sight when the row begins above.
    void reloadRowHeight(int section, int row);
    /// Makes a cell, header or footer live as long as the table, for one that a member points to or that holds input.
    /// The section's function then returns the same view each time.
    template<class T>
    T* keep(T* view)
    {
        keepView(view);
        return view;
    }
    /// A section of these very cells, which are kept.
    TableSection fixedRows(const QList<KWTableViewCell*>& cells);

    int numberOfSections() const { return int(sections.size()); }
    int numberOfRows(int section) const;
    /// Null while the row is out of view.
    KWTableViewCell* cellForRow(int section, int row) const;
    /// The rows that exist right now, from the top.
    QList<KWTableViewCell*> visibleCells() const;
    /// Brings the row as near to the top as it can come.
    void scrollToRow(int section, int row);

    // The setters below take effect with the next setSections() or reloadData().
    /// `automaticHeight` by default; a cell without a layout of its own is then 44 high.
    void setRowHeight(int height) { rowHeight = height; }
    void setSectionHeaderHeight(int height) { sectionHeaderHeight = height; }
    void setSectionFooterHeight(int height) { sectionFooterHeight = height; }
    void setSeparatorColor(const QColor& color) { separatorColor = color; }
    void setSeparatorInsets(int left, int right = 0) { separatorInsets = {left, 0, right, 0}; }
    void setShowsSeparators(bool shows) { showsSeparators = shows; }

    /// Views above and below all sections, as high as their layout or fixed height. An earlier one is deleted.
    void setTableHeaderView(QWidget* view);
    void setTableFooterView(QWidget* view);
    QWidget* tableHeaderView() const { return m_tableHeaderView; }
    QWidget* tableFooterView() const { return m_tableFooterView; }

    void setBlankType(BlankType type);
    /// Any view in place of the blank type's; null for none.
    void setEmptyView(QWidget* view);

    bool beginDrag(const QPoint& start, const QPoint& direction) override;
    void dragMoved(const QPoint& translation) override;
    void dragEnded(const QPointF& velocity) override;
    bool interceptPress(QWidget* pressed) override;

protected:
    int measureContent(int breadth) const override;
    void layoutContent(bool sizesChanged) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Kind { TableHeader, Header, Row, Footer, TableFooter };

    /// One stripe of the table. Until a self-sizing one has been in view, its height is an estimate.
    struct Entry {
        Kind kind;
        int section = -1;
        int row = 0;
        int height = 0;
        bool sizesItself = false;
        int top = 0;
    };

    void keepView(QWidget* view);
    void replaceEdgeView(QPointer<QWidget>& slot, QWidget* view);
    std::vector<Entry> listEntries() const;
    int stackEntries();
    int entryAt(int y) const;
    int indexOf(Kind kind, int section, int row) const;
    int stickyHeader() const;
    std::pair<int, int> rangeInView() const;
    bool buildAndMeasure(bool sizesChanged);
    void placeViews();
    QWidget* build(const Entry& entry);
    void prepareCell(KWTableViewCell* cell, const Entry& entry);
    void discard(QWidget* view);
    int heightOf(const Entry& entry, const QWidget* view, int width) const;

    bool beginSwipe(int y);
    void setSwipeDistance(int distance);
    void slideSwipeTo(int distance);

    Style style;
    std::vector<TableSection> sections;
    std::vector<Entry> entries;
    /// The views that exist, by the index of their entry.
    std::map<int, QPointer<QWidget>> built;
    QList<QPointer<QWidget>> kept;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    QPointer<QWidget> emptyView;
    int rowHeight = automaticHeight;
    int sectionHeaderHeight = 0;
    int sectionFooterHeight;
    QColor separatorColor = theme::separator;
    QMargins separatorInsets{15, 0, 0, 0};
    bool showsSeparators = true;
    bool isLayingOut = false;

    Button* deleteButton;
    Animation swipeMotion;
    int swipedEntry = -1;
    int swipeDistance = 0;
    bool isSwiping = false;
};
