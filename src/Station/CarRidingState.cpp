#include "Station/CarRidingState.h"

#include "Station/Car.h"
#include "Station/Road.h"
#include "Station/TrafficManager.h"

void CarRidingState::OnPhysicsUpdate() {
    TrafficManager& traffic = _car.trafficManager();
    // Cars always drive towards negative x; past the road's end the car has left the picture.
    if (Road* road = _car.road(); road && road->IsPastEnd(_car.transform().position().x)) {
        traffic.ReleaseCar(_car);
        return;
    }
    _car.SetVelocity({-traffic.baseCarSpeed, 0});
}
