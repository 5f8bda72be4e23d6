/*
 * Requests the banner from Start, so AdsShow::instance must be set by then.
 */
#include "menus/MyGameOver.hpp"

#include "ads/AdsShow.hpp"

void MyGameOver::Start() { AdsShow::instance->ShowSquareBanner("BANNER_MREC"); }
