#include "platform/PictureDecoder.h"

#include <unistd.h>

/// Decodes the pictures that the application sends on its standard input, within the budget that the process holds
/// itself to, and answers each there with its pixels.
int main()
{
    return pictureDecoder::serve(STDIN_FILENO);
}
