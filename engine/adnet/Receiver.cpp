/*
 * Ties a receiver's registration to its lifetime: construction registers it with the current
 * network, and destruction unregisters it from network_ if that is set.
 */
#include "engine/adnet/Receiver.hpp"

#include "engine/adnet/Network.hpp"
#include "engine/core/Log.hpp"

namespace adnet {

Receiver::Receiver() {
  if (!Network::HasCurrent()) {
    engine::Log::Error(
        "ad network: a receiver was made while no network is current; it will receive nothing");
    return;
  }
  Network::Current().Register(*this);
}

Receiver::~Receiver() {
  if (network_ != nullptr) network_->Unregister(*this);
}

}  // namespace adnet
