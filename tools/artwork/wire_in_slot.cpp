#include "wire_in_slot.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {
namespace {

// The scene is laid out in units of the 168 x 122 illustration; only the length of
// the body between base plate and slot changes with the aspect ratio.
constexpr double kSceneHeight = 122.0;
constexpr double kWideSceneWidth = 168.0;
constexpr double kSquareSceneWidth = 136.0;

constexpr double kSlotTop = 46.0;
constexpr double kSlotBottom = 76.0;
constexpr double kWingThickness = 22.0;
constexpr double kPlateLeft = 6.0;
constexpr double kPlateWidth = 12.0;
constexpr double kHookLength = 12.0;
constexpr double kHookDepth = 8.0;
constexpr double kRightMargin = 10.0;

// The wire nearly fills the slot when turned by this angle.
constexpr double kWireWidth = 34.0;
constexpr double kWireHeight = 24.0;
constexpr double kWireTurnDegrees = 11.0;

const QColor kGround(255, 255, 255);
const QColor kBody(153, 153, 153);
const QColor kBodyEdge(102, 102, 102);
const QColor kWire(0, 0, 204);
const QColor kWireEdge(0, 0, 119);
const QColor kForce(204, 0, 0);
const QColor kMeasure(0, 0, 204);

struct Strokes {
  double outline;
  double arrow;
};

void drawArrowHead(QPainter& painter, QPointF tip, QPointF from, double size) {
  const QPointF along = tip - from;
  const double length = std::hypot(along.x(), along.y());
  if (length <= 0) return;
  const QPointF unit = along / length;
  const QPointF normal(-unit.y(), unit.x());
  const QPointF base = tip - unit * size;
  painter.drawPolygon(QPolygonF{tip, base + normal * (size * 0.55), base - normal * (size * 0.55)});
}

void drawArrow(QPainter& painter, QPointF from, QPointF tip, const QColor& colour, double width,
               double headSize) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  const QPointF along = tip - from;
  const double length = std::hypot(along.x(), along.y());
  // Stop the shaft inside the head so that its flat end does not blunt the tip.
  painter.drawLine(from, tip - along / length * (headSize * 0.8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  drawArrowHead(painter, tip, from, headSize);
}

void drawLetter(QPainter& painter, const QRectF& box, const QString& letter, const QColor& colour,
                bool italic) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(15);
  font.setBold(true);
  font.setItalic(italic);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, letter);
}

void drawBody(QPainter& painter, double sceneWidth, double slotStart, const Strokes& strokes) {
  const double right = sceneWidth - kRightMargin;
  const double hookLeft = right - kHookLength;
  const double top = kSlotTop - kWingThickness;
  const double bottom = kSlotBottom + kWingThickness;
  const double plateRight = kPlateLeft + kPlateWidth;

  // One outline: plate, upper wing with its hook bent down, slot, lower wing with
  // its hook bent up, back to the plate.
  QPainterPath body;
  body.moveTo(kPlateLeft, 8);
  body.lineTo(plateRight, 8);
  body.lineTo(plateRight, top);
  body.lineTo(right, top);
  body.lineTo(right, kSlotTop + kHookDepth);
  body.lineTo(hookLeft, kSlotTop + kHookDepth);
  body.lineTo(hookLeft, kSlotTop);
  body.lineTo(slotStart, kSlotTop);
  body.lineTo(slotStart, kSlotBottom);
  body.lineTo(hookLeft, kSlotBottom);
  body.lineTo(hookLeft, kSlotBottom - kHookDepth);
  body.lineTo(right, kSlotBottom - kHookDepth);
  body.lineTo(right, bottom);
  body.lineTo(plateRight, bottom);
  body.lineTo(plateRight, kSceneHeight - 8);
  body.lineTo(kPlateLeft, kSceneHeight - 8);
  body.closeSubpath();

  painter.setPen(QPen(kBodyEdge, strokes.outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(kBody);
  painter.drawPath(body);
  // The seam between plate and body.
  painter.drawLine(QPointF(plateRight, top), QPointF(plateRight, bottom));
}

}  // namespace

QImage renderWireInSlot(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kGround);
  if (size.isEmpty()) return image;

  const bool wide = size.width() >= size.height() * 1.2;
  const double sceneWidth = wide ? kWideSceneWidth : kSquareSceneWidth;
  const double scale = std::min(size.width() / sceneWidth, size.height() / kSceneHeight);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate((size.width() - sceneWidth * scale) / 2,
                    (size.height() - kSceneHeight * scale) / 2);
  painter.scale(scale, scale);

  // Small icons would lose hair lines; keep every stroke at least a pixel wide.
  const double minimum = 1.0 / scale;
  const Strokes strokes{std::max(1.5, minimum), std::max(2.5, 1.5 * minimum)};

  const double slotStart = kPlateLeft + kPlateWidth + 0.22 * sceneWidth;
  const double hookLeft = sceneWidth - kRightMargin - kHookLength;
  drawBody(painter, sceneWidth, slotStart, strokes);

  // The wire's cross-section, turned so that two opposite corners touch the slot.
  // Left of the slot's middle, to leave room for the measure between wire and hooks.
  const QPointF centre(slotStart + 0.45 * (hookLeft - slotStart), (kSlotTop + kSlotBottom) / 2);
  painter.save();
  painter.translate(centre);
  painter.rotate(kWireTurnDegrees);
  painter.setPen(
      QPen(kWireEdge, strokes.outline * 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(kWire);
  painter.drawRect(QRectF(-kWireWidth / 2, -kWireHeight / 2, kWireWidth, kWireHeight));
  painter.restore();

  // The forces act where the turned corners meet the slot's edges.
  const double turn = kWireTurnDegrees * std::numbers::pi / 180.0;
  const double contactOffset = kWireWidth / 2 * std::cos(turn) - kWireHeight / 2 * std::sin(turn);
  const double head = 9.0;
  const QPointF upperContact(centre.x() - contactOffset, kSlotTop);
  const QPointF lowerContact(centre.x() + contactOffset, kSlotBottom);
  drawArrow(painter, QPointF(upperContact.x(), 3), upperContact, kForce, strokes.arrow, head);
  drawArrow(painter, QPointF(lowerContact.x(), kSceneHeight - 3), lowerContact, kForce,
            strokes.arrow, head);
  drawLetter(painter, QRectF(upperContact.x() - 20, 2, 16, 18), QStringLiteral("F"), kForce, false);
  drawLetter(painter, QRectF(lowerContact.x() + 4, kSceneHeight - 20, 16, 18), QStringLiteral("F"),
             kForce, false);

  // The slot's width, measured right of the wire.
  const double measureX = centre.x() + 24;
  const QPointF top(measureX, kSlotTop);
  const QPointF bottom(measureX, kSlotBottom);
  const QPointF middle = (top + bottom) / 2;
  drawArrow(painter, middle, top, kMeasure, strokes.arrow * 0.7, 7.0);
  drawArrow(painter, middle, bottom, kMeasure, strokes.arrow * 0.7, 7.0);
  drawLetter(painter, QRectF(measureX + 1, middle.y() - 9, 11, 18), QStringLiteral("d"), kMeasure,
             true);
  return image;
}

}  // namespace artwork
