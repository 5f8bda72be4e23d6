#pragma once
// The play button of a home screen.

#include "engine/core/Component.hpp"

class HomeCtrl : public engine::Cloneable<HomeCtrl> {
 public:
  void OnClickPlay();
};
