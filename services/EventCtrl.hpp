#pragma once
// A small publish-and-subscribe hub: a sender announces an event by name without
// knowing who listens. Every event carries two untyped arguments, a sender and a
// payload, passed through untouched.
//
// A listener is the pair (receiving component, handler). Two listeners built apart
// from the same pair are the same listener, so a dialog can remove the listener it
// added with a freshly built one.
//
// Guarantees:
// - Triggering a name nobody listens to does nothing.
// - Adding a listener twice registers it twice; one removal takes out both.
// - A listener may remove itself or another while it is called: the trigger in
//   progress goes on over the listeners registered when it began; a listener added
//   during a trigger is first called by the next one.
//
// Lifetime: a component must remove its listeners before it is destroyed (the dialogs
// add theirs when they become active and remove them when they become inactive).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

class EventCtrl : public engine::Cloneable<EventCtrl> {
 public:
  // The one event of the game: an interstitial advertisement was closed.
  static constexpr std::string_view InterstitialAdClosed = "InterstitialAdClosed";

  using Thunk = void (*)(engine::Component& receiver, const void* sender, const void* arg);

  struct Listener {
    engine::Component* receiver = nullptr;
    Thunk handler = nullptr;
    bool operator==(const Listener&) const = default;
  };

  // The listener calling `Method` of `receiver`; the same pair always gives an equal one.
  template <auto Method, class Receiver>
  static Listener Of(Receiver& receiver) {
    return {&receiver, [](engine::Component& r, const void* sender, const void* arg) {
              (static_cast<Receiver&>(r).*Method)(sender, arg);
            }};
  }

  // The listener list of one event name, in the order of registration.
  class MyEvent {
   public:
    void Add(const Listener& listener) { listeners_.push_back(listener); }
    void Remove(const Listener& listener);
    void Invoke(const void* sender, const void* arg) const;
    std::size_t size() const { return listeners_.size(); }

   private:
    std::vector<Listener> listeners_;
  };

  static EventCtrl* Instance() { return instance; }

  void AddListener(std::string_view eventName, const Listener& listener);
  void RemoveListener(std::string_view eventName, const Listener& listener);
  void TriggerEvent(std::string_view eventName, const void* sender, const void* arg);

  // Registrations under the name, 0 for a name never listened to.
  std::size_t ListenerCount(std::string_view eventName) const;

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override;

 private:
  static inline EventCtrl* instance = nullptr;

  // A name enters at its first listener and stays, its list perhaps empty.
  std::map<std::string, MyEvent, std::less<>> eventDictionary;
};
