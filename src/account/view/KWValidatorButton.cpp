#include "account/view/KWValidatorButton.h"

#include "platform/Format.h"

using namespace std::chrono_literals;

KWValidatorButton::KWValidatorButton()
    : Button("获取验证码", theme::white, 13)
{
    setBackgroundColor(theme::accent);
    setBackgroundColor(theme::placeholder, Disabled);
    setTitleColor(theme::white, Disabled);
    setCornerRadius(3);
    setFixedSize(96, 25);
}

void KWValidatorButton::startCountDown()
{
    countDown = 60;
    setEnabled(false);
    timer.startRepeating(1s, [this] { countDownUpdate(); });
    countDownUpdate();
}

void KWValidatorButton::stopCountDown()
{
    timer.stop();
    setTitle("重新获取验证码");
    setBackgroundColor(theme::highlight);
    setEnabled(true);
}

void KWValidatorButton::countDownUpdate()
{
    if (countDown < 0)
        stopCountDown();
    else
        setTitle(format::fill("%lu秒", countDown--), Disabled);
}
