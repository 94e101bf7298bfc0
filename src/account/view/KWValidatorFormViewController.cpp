#include "account/view/KWValidatorFormViewController.h"

#include "app/KWEnvManager.h"
#include "platform/Format.h"
#include "platform/Lifetime.h"
#include "platform/MobileNumberValidator.h"

namespace {

constexpr int codeLength = 6;

constexpr auto causes = "收不到验证码可能的情况：\n"
                        "1、手机装了拦截软件。\n"
                        "2、手机关机、暂无信号、欠费或者停机。\n"
                        "3、欠费停机后充值复机第一天内可能法接收SP短信。\n"
                        "4、手机在境外使用或者使用境外手机。\n"
                        "5、网络不好，运营商故障，新号段手机，运营商黑名单等其他原因。";
constexpr auto remedies = "解决方法：\n"
                          "1、请在安全软件内排查是否验证短信被拦截。\n"
                          "2、60s后重新获取一次验证码。如果依然无法获取短信，建议换一个时段再尝试。\n"
                          "3、若你已经多次点击重获验证码，仍无法收到验证码时，你可以到Quillmark网站：%@"
                          " 使用邮箱进行注册。网站注册成功后，就可以使用邮箱作为账号登陆APP。";

} // namespace

KWValidatorFormViewController::KWValidatorFormViewController(const QString& title, const QString& phonePlaceholder,
                                                             Button* redButton)
    : KWFormViewController(title, redButton)
    , phoneNumberTextField(formField(phonePlaceholder))
    , validatorTextField(formField("请输入验证码"))
    , findValidatorButton(linkButton("收不到验证码？"))
    , validatorButton(new KWValidatorButton)
{
    KW_NAME_VIEWS(phoneNumberTextField, validatorTextField, findValidatorButton, validatorButton);
    validatorTextField->setRightView(box(row({validatorButton, gap(10)})));
    onTap(validatorButton, [this] { validatorButtonAction(); });
}

KWFormView* KWValidatorFormViewController::phoneAndCodeForm() const
{
    return new KWFormView({{"手机", phoneNumberTextField}, {"验证", validatorTextField}});
}

void KWValidatorFormViewController::enableButtonOnceFilled(const QList<TextField*>& fields)
{
    redButton->setEnabled(false);
    for (TextField* edited : fields) {
        connect(edited, &TextField::textEdited, this, [=, this](const QString&, const QString& previousText) {
            const auto wasEmpty = [&](TextField* field) {
                return (field == edited ? previousText : field->text()).isEmpty();
            };
            if (std::ranges::none_of(fields, wasEmpty))
                redButton->setEnabled(true);
        });
    }
}

void KWValidatorFormViewController::validatorButtonAction()
{
    if (!checkPhoneNumber())
        return;
    validatorButton->startCountDown();
    sendValidateMessage(phoneNumberTextField->text());
}

bool KWValidatorFormViewController::checkPhoneNumber() const
{
    return check(isMobileNumber(phoneNumberTextField->text()), "输入手机格式有误");
}

bool KWValidatorFormViewController::checkValidator() const
{
    return check(validatorTextField->text().size() == codeLength, "验证码必须为6位");
}

KWFailure KWValidatorFormViewController::stoppingCountDown(KWFailure failure)
{
    return
        [failure, stop = whileAlive(this, [this] { validatorButton->stopCountDown(); })](const KWNetWorkError& error) {
            stop();
            failure(error);
        };
}

bool KWValidatorFormViewController::isNumberTaken(const KWNetWorkError& error)
{
    return error.errorCode == 9908 || error.errorCode == 9910;
}

void KWValidatorFormViewController::showValidatorHelp(const QString& separator)
{
    showHelp("收不到验证码疑问解答",
             causes + separator + format::fill(remedies, KWEnvManager::sharedInstance().siteHost));
}
