#include "core/serial_cars/basic_car_model.h"

#include "core/link/frames.h"

namespace Korvane {

// The distance holds what the car said (its digits) from its first frame on; none before.
CBasicCarModel::CBasicCarModel(QObject* parent) : CPanelModel(parent) {}

std::optional<QByteArray> CBasicCarModel::ApplyFrame(const QByteArray& frame) {
    const auto distance = DistanceFromFrame(frame);
    if (distance)
        Set(BasicCarField::Distance, QString::fromLatin1(*distance));
    return distance;
}

} // namespace Korvane
