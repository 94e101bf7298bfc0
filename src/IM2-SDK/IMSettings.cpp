/*
 * Hands out settings by calling the stored source each time, or gives defaults while none is set.
 */
#include "IM2-SDK/IMSettings.h"

namespace {

std::function<IMSettings()> settingsSource;

} // namespace

IMSettings IMSettings::current()
{
    return settingsSource ? settingsSource() : IMSettings();
}

void IMSettings::setSource(std::function<IMSettings()> source)
{
    settingsSource = std::move(source);
}
