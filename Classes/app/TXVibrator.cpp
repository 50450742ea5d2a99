/*
 * Passes the duration to whichever platform services are installed at that moment.
 */
#include "app/TXVibrator.h"

#include "app/PlatformServices.h"

void TXVibrator::vibrate(int milliseconds)
{
    PlatformServices::get()->vibrate(milliseconds);
}
