#pragma once

#include "platform/Callback.h"

class QWidget;

/// The desktop's file dialogs, which stand where a phone has its photo library and its camera. They do not block, and
/// one whose host has gone closes without an answer.
namespace fileDialogs {

/// Answers with at most that many paths, and with none when it was cancelled.
void pickPhotos(QWidget* host, int maximumCount, Callback<const QStringList&> done);
/// Asks where to save a file of the suggested name's kind. The path is empty when it was cancelled.
void askWhereToSave(QWidget* host, const QString& title, const QString& suggestedPath, Callback<const QString&> done);

} // namespace fileDialogs
