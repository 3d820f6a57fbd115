#pragma once

namespace platform {

// A control whose size or drawing depends on how many device pixels make one of Qt's logical pixels:
// its form tells it the ratio of each layout, before placing it.
class DeviceRatioFollower
{
public:
    virtual void followDeviceRatio(double ratio) = 0;

protected:
    DeviceRatioFollower() = default;
    DeviceRatioFollower(const DeviceRatioFollower&) = default;
    DeviceRatioFollower& operator=(const DeviceRatioFollower&) = default;
    ~DeviceRatioFollower() = default;
};

} // namespace platform
