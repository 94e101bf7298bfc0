#pragma once

#include "practice/model/KWPracticeProblemViewModel.h"
#include "ui/RichLabel.h"

/// The options of a choice, each behind a mark that stands in place of its first character. Tapping an option chooses
/// it or takes the choice back; the analysis turns taps off and marks options as right or wrong.
class KWPracticeAnswerSelectionView : public View {
    Q_OBJECT
public:
    /// Both begin with nothing chosen.
    void renderViewWithOptions(const ProblemOptions& options, bool isMultiSelect);
    /// In larger type, and without `selectBlock`. Several options can be chosen unless there is exactly one answer.
    void renderViewWithOptions(const QList<KWProblemObjSubStem>& options, const QStringList& answers);

    const QList<bool>& selections() const { return m_selections; }
    // An index that names no option is ignored.
    void setSelectionWithIndex(int index);
    /// These two marks stay until the selection changes.
    void setRightSelectionWithIndex(int index);
    void setWrongSelectionWithIndex(int index);

    /// Runs after each tap.
    std::function<void()> selectBlock;

private:
    struct Form {
        int fontSize;
        int headIndent;
        bool isMultiSelect;
        bool reportsTaps;
    };
    struct Option {
        RichLabel* label;
        /// What follows the mark; absent when there is no character for a mark to replace.
        std::optional<RichText> content;
    };

    void render(const ProblemOptions& options, const Form& form);
    void toggle(int index, const Form& form);
    void reloadSubViews();
    void setMark(int index, const Image& mark);

    QList<Option> views;
    QList<bool> m_selections;
};
