/*
 * On waking, asks its world to spare the object when screens change.
 */
#include "services/PersistentObject.hpp"

#include "engine/core/World.hpp"

void PersistentObject::Awake() { world().DontDestroyOnLoad(gameObject()); }
