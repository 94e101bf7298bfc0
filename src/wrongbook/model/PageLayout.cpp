#include "wrongbook/model/PageLayout.h"

#include "platform/Format.h"
#include "platform/URLEncode.h"

namespace pageLayout {
namespace {

constexpr double topOfContent = 50;
/// Whatever would reach further down begins a new page.
constexpr double bottomLimit = 822;
constexpr double left = 28;
constexpr double textWidth = 539;
constexpr double pictureLeft = 38;
constexpr double widestPicture = 529;
/// How far down a piece of a cut picture reaches.
constexpr double cutLimit = 821.646484375;
/// Each piece repeats this much of the one before. A piece no higher than that is not drawn.
constexpr double overlap = 10;

QSizeF drawnSize(const QSize& pixels)
{
    const double width = std::min<double>(pixels.width(), widestPicture);
    return pixels.isEmpty() ? QSizeF(0, 0) : QSizeF(width, width * pixels.height() / pixels.width());
}

/// The heights of the pieces of a picture that begins at `top`, each of which fills its page.
QList<float> cut(double height, double top)
{
    QList<float> pieces;
    for (; top + height > bottomLimit; top = topOfContent) {
        pieces << float(cutLimit - top);
        height = height - (cutLimit - top) + overlap;
    }
    return pieces << float(height);
}

/// One pass down the pages.
class Pass {
public:
    explicit Pass(const Book& book)
        : book(book)
    {
    }

    void drawQuestion(const KWWQQuestionModel& question)
    {
        const QSize pixels = book.pictureSizes.value(question.picture);
        if (pixels.isEmpty())
            return;
        header = format::fill("%@%@错题本", question.semesterName, question.subject);

        const QSizeF size = drawnSize(pixels);
        drawHeaderIfNeeded(position + size.height() + 36);
        steps << Rule{{left, position, left + textWidth, position}};
        drawLabel(question.shortName.isEmpty() ? "题目" : question.shortName);
        steps << Picture{question.picture, {{}, QSizeF(pixels)}, {{pictureLeft, position}, size}};
        position += size.height();

        if (book.withAnswers && question.type == AnswerType::Pictures) {
            drawPictureAnswer("我的答案", {question.myAnswer});
            drawPictureAnswer("学霸答案", question.topAnswers());
        } else if (book.withAnswers && question.type == AnswerType::Texts) {
            drawTextAnswers(question);
        }
        steps << QuestionDone{};
    }

    QList<Step> steps;

private:
    void drawHeaderIfNeeded(double nextBottom)
    {
        if (nextBottom > bottomLimit || page == 0)
            beginPage();
    }

    void beginPage()
    {
        const double logoWidth = book.logoSize.isEmpty() ? 0 : 18 / book.logoSize.height() * book.logoSize.width();
        steps << NewPage{} << Text{header, {left, 26, textWidth, 14}, 11} << Logo{{577 - logoWidth, 18, logoWidth, 18}};
        position = topOfContent;
        drawFooterWithPage(++page);
    }

    void drawFooterWithPage(int number)
    {
        constexpr QRectF footer(left, 821, textWidth, 9);
        steps << Text{format::fill("第 %lu 页", number), footer, 7}
              << Text{book.siteAddress, footer, 7, Qt::AlignRight};
    }

    /// One line of text at the position, which then moves on.
    void drawText(const QString& text, double advance)
    {
        steps << Text{text, {left, position, textWidth, 12}, 8};
        position += advance;
    }

    void drawLabel(const QString& text)
    {
        position += 12;
        drawText(text, 24);
    }

    void drawTextAnswers(const KWWQQuestionModel& question)
    {
        const double nextBottom = position + 34;
        position += 12;
        drawHeaderIfNeeded(nextBottom);
        drawText(format::fill("我的答案   %@", question.myAnswer), 22);
        drawText(format::fill("正确答案   %@", question.answer), 24);
    }

    /// The label, and the first of the pictures that has been fetched. The label begins the next page with its
    /// picture when the picture, drawn below it, would begin that page itself.
    void drawPictureAnswer(const QString& label, const QStringList& addresses)
    {
        const auto fetched =
            std::ranges::find_if(addresses, [this](const QString& each) { return book.pictureSizes.contains(each); });
        const QSizeF size = fetched != addresses.end() ? drawnSize(book.pictureSizes[*fetched]) : QSizeF();
        if (position > topOfContent && beginsAPage(size, position + 36) && !beginsAPage(size, topOfContent + 36))
            beginPage();
        else
            drawHeaderIfNeeded(position + 24);
        drawLabel(label);
        if (fetched != addresses.end())
            drawImage(*fetched);
    }

    /// Whether a picture of this drawn size, placed at `top`, begins a new page before any of it is drawn.
    static bool beginsAPage(const QSizeF& size, double top)
    {
        if (size.height() <= overlap || top + size.height() <= bottomLimit)
            return false;
        // A wide picture is cut, unless its first piece would be too short to show anything.
        return size.width() < widestPicture || cutLimit - top < overlap;
    }

    void drawImage(const QString& address)
    {
        const QSize pixels = book.pictureSizes[address];
        const QSizeF size = drawnSize(pixels);
        if (size.height() <= overlap)
            return;
        const bool isWide = size.width() == widestPicture;
        if (isWide && beginsAPage(size, position))
            beginPage();

        const double pixelsPerPoint = pixels.width() / size.width();
        double sourceTop = 0;
        for (const double piece : isWide ? cut(size.height(), position) : QList{float(size.height())}) {
            drawHeaderIfNeeded(position + piece);
            steps << Picture{address,
                             {0, sourceTop, double(pixels.width()), pixelsPerPoint * piece},
                             {pictureLeft, position, size.width(), piece}};
            position += piece;
            sourceTop += pixelsPerPoint * (piece - overlap);
        }
    }

    const Book& book;
    QString header;
    int page = 0;
    double position = 0;
};

} // namespace

QStringList addressesOf(const SemesterQuestions& questions, bool withAnswers)
{
    QStringList addresses;
    for (const KWWQQuestionModel& question : questions) {
        addresses << question.picture;
        if (withAnswers && question.type == AnswerType::Pictures)
            addresses << question.topAnswers() << question.myAnswer;
    }
    addresses.removeIf([](const QString& each) { return !URLEncode::isWebAddress(URLEncode::encodeURL(each)); });
    return addresses;
}

QList<Step> stepsOf(const Book& book)
{
    Pass pass(book);
    for (const KWWQQuestionModel& question : book.questions)
        pass.drawQuestion(question);
    return pass.steps;
}

} // namespace pageLayout
