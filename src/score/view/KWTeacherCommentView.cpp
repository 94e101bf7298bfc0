/*
 * Loads the teachers' comments on one exam into a table on a card and lets the parent thank for
 * each. The id given to getCommentWithExamId is kept for later thanks, and the reply goes to
 * showComments, which stores it in teacherComments and builds the rows from there. A thank that
 * succeeds changes that list and reloads the table, so the cells hold no state of their own. The
 * view starts hidden and appears once a reply brings comments.
 */
#include "score/view/KWTeacherCommentView.h"

#include "app/KWUtility.h"
#include "app/Routes.h"
#include "platform/Analytics.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "score/model/KWTeacherService.h"
#include "score/view/ScoreLook.h"
#include "score/view/SuccessNoticeView.h"
#include "ui/KWToast.h"
#include "ui/KWViewController.h"
#include "ui/RemoteImageView.h"

namespace {

constexpr int cardTop = 50;

class KWTeacherCommentCell : public KWTableViewCell {
public:
    KWTeacherCommentCell(const KWTeacherComment& comment, bool isLast)
        : avatarImageView(roundAvatar(36))
        , nameLabel(label(theme::title, 15, format::fill("%@   %@", comment.teacherName, comment.subject)))
        , thankButton(textButton("  感谢", theme::accent, 12))
    {
        Label* contentLabel = paragraph(theme::detail, 12, comment.content);
        KW_NAME_VIEWS(avatarImageView, nameLabel, contentLabel, thankButton);
        avatarImageView->load(comment.teacherAvatar,
                              KWUtility::getPracticeSubjectImageNameWithSubjectName(comment.subject));
        thankButton->setTitle("  已感谢", Button::Disabled);
        thankButton->setTitleColor(theme::detail, Button::Disabled);
        thankButton->setImage("score_query_detail_thank_icon");
        thankButton->setAroundBorderWithColor(theme::placeholder, 1);
        // Half of the button's height of 27, which gives it round ends.
        thankButton->setCornerRadius(13.5);
        // The width follows the screen: one 390 wide gives (390 - 110) / 2 = 140.
        thankButton->setFixedSize((theme::screenWidth - 110) / 2, 27);
        // Any value but 0 means already thanked: the button then shows its disabled title and
        // takes no second thank.
        thankButton->setEnabled(comment.thank == 0);
        row(this, {.margins = {14, 20, 14, 11}, .spacing = 14, .align = Align::Start},
            {avatarImageView,
             flex(column({nameLabel, gap(9), contentLabel, gap(13), aligned(thankButton, Align::Start)}))});
        if (!isLast)
            setBottomLineWithColor(theme::separator, 0.5, theme::margin, theme::margin);
    }

    // Open to makeCell, which connects the taps, since their handlers belong to the view and the
    // cell does not know it.
    RemoteImageView* const avatarImageView;
    Label* const nameLabel;
    Button* const thankButton;
};

} // namespace

KWTeacherCommentView::KWTeacherCommentView()
    : tableView(new KWTableView)
{
    ImageView* topView = imageView("score_query_detail_teacher_commet");
    KW_NAME_VIEWS(tableView, topView);
    tableView->setScrollEnabled(false);
    tableView->setShowsSeparators(false);
    column(this, {gap(cardTop), scoreLook::card(padded(tableView, {0, 25, 0, 12}))});
    // Puts the picture's centre 5 above the card's upper edge whatever its height: at 40 high its
    // top is 50 - 5 - 20 = 25 and its centre 45.
    pin(this, topView, {.top = cardTop - 5 - topView->image().height() / 2});
    hide();
}

void KWTeacherCommentView::getCommentWithExamId(const QString& id)
{
    examId = id;
    // A failure only shows its message; the comments on show and the view's visibility stay as
    // they were.
    KWTeacherService::getExamCommentsWithExamId(
        examId, whileAlive(this, [this](const QList<KWTeacherComment>& comments) { showComments(comments); }),
        whileAlive(this, [](const KWNetWorkError& error) { KWToast::showInfo(error.localizedDescription()); }));
}

void KWTeacherCommentView::showComments(QList<KWTeacherComment> comments)
{
    // The list must be in place before the sections are set, because the row count and makeCell
    // both read it.
    teacherComments = std::move(comments);
    tableView->setSections(
        {{.rowCount = int(teacherComments.size()), .cell = [this](int row) { return makeCell(row); }}});
    setHidden(teacherComments.isEmpty());
}

KWTableViewCell* KWTeacherCommentView::makeCell(int row)
{
    const KWTeacherComment& comment = teacherComments.at(row);
    auto* cell = new KWTeacherCommentCell(comment, row == teacherComments.size() - 1);
    // The ids are captured by value: "comment" refers into teacherComments, which the next reply
    // replaces while a tap may still come.
    const auto avatarTapAction = [this, teacherId = comment.teacherId] { openTeacher(teacherId); };
    onTap(cell->avatarImageView, avatarTapAction);
    onPress(cell->nameLabel, avatarTapAction);
    onTap(cell->thankButton, [this, commentId = comment.commentId] { thank(commentId); });
    return cell;
}

void KWTeacherCommentView::openTeacher(const QString& teacherId)
{
    analytics::event("click_query_score_detail_teacher_info");
    routes().openTeacherInfo(screenOf(this), teacherId);
}

void KWTeacherCommentView::thank(const QString& commentId)
{
    analytics::event("click_query_score_detail_gratitude");
    // After a failure the list is unchanged, so the button stays enabled and the parent can try
    // again.
    KWTeacherService::thankWithExamId(examId, commentId, whileAlive(this, [this, commentId] { thanked(commentId); }),
                                      whileAlive(this, [] { KWToast::showError("感谢失败"); }));
}

void KWTeacherCommentView::thanked(const QString& commentId)
{
    SuccessNoticeView::showNoticeWithText("感谢成功!");
    // Looked up by id and not by row, as the list may have been replaced since the tap. Marking
    // the stored comment spares a new request: the reload builds its cell with the button
    // disabled.
    for (KWTeacherComment& comment : teacherComments) {
        if (comment.commentId == commentId)
            comment.thank = 1;
    }
    tableView->reloadData();
}
