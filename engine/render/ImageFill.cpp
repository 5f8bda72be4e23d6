#include "engine/render/ImageFill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points are built in the quad's own unit square (s, t) and mapped at the end, which
// keeps positions and texture coordinates in step whatever the quad's rotation.
class FanBuilder {
 public:
  FanBuilder(const std::array<Vec2, 4>& corners, Rect uv, FillFan& out)
      : origin_(corners[0]),
        sAxis_(corners[1] - corners[0]),
        tAxis_(corners[3] - corners[0]),
        uv_(uv),
        out_(out) {
    out_.count = 0;
  }
  void Add(Vec2 st) {
    const int i = out_.count++;
    out_.positions[i] = origin_ + sAxis_ * st.x + tAxis_ * st.y;
    out_.uvs[i] = uv_.PointAt(st);
  }

 private:
  Vec2 origin_, sAxis_, tAxis_;
  Rect uv_;
  FillFan& out_;
};

void AddBox(FanBuilder& fan, Vec2 min, Vec2 max) {
  fan.Add(min);
  fan.Add({max.x, min.y});
  fan.Add(max);
  fan.Add({min.x, max.y});
}

// Where a ray from the centre at `degrees` clockwise from straight up leaves the square.
Vec2 BorderPointClockwiseFromTop(float degrees) {
  const float rad = degrees * 3.14159265358979f / 180.0f;
  const float dx = std::sin(rad), dy = std::cos(rad);
  const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

void AddRadial(FanBuilder& fan, float amount, bool counterClockwise) {
  const auto mirrored = [counterClockwise](Vec2 st) { return counterClockwise ? Vec2{1 - st.x, st.y} : st; };
  const float sweep = amount * 360.0f;
  fan.Add({0.5f, 0.5f});
  fan.Add({0.5f, 1.0f});
  for (float corner = 45; corner < sweep && corner < 360; corner += 90) {
    fan.Add(mirrored(BorderPointClockwiseFromTop(corner)));
  }
  fan.Add(mirrored(BorderPointClockwiseFromTop(sweep)));
}

}  // namespace

void BuildFillFan(const std::array<Vec2, 4>& corners, Rect uv, FillMethod method, float amount, bool reversed,
                  FillFan& out) {
  FanBuilder fan(corners, uv, out);
  const float a = Clamp01(amount);
  if (method == FillMethod::None) return AddBox(fan, {0, 0}, {1, 1});
  if (a <= 0) return;
  switch (method) {
    case FillMethod::Horizontal:
      return reversed ? AddBox(fan, {1 - a, 0}, {1, 1}) : AddBox(fan, {0, 0}, {a, 1});
    case FillMethod::Vertical:
      return reversed ? AddBox(fan, {0, 1 - a}, {1, 1}) : AddBox(fan, {0, 0}, {1, a});
    case FillMethod::Radial360: return AddRadial(fan, a, reversed);
    case FillMethod::None: break;
  }
}

}  // namespace engine
