/*
 * A canvas control whose widget paints its backdrop picture's image at the top left and nothing
 * else. It takes no focus unless AllowFocus asks for it, and it raises Open with itself typed as a
 * Canvas.
 */
#include "framework/controls/canvas.h"

#include <QPainter>
#include <QWidget>

#include "framework/controls/property_setters.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

class Canvas::Area : public QWidget {
 public:
  using QWidget::QWidget;
  QImage backdrop;

 protected:
  void paintEvent(QPaintEvent*) override {
    // With no backdrop the image is null and the widget paints nothing.
    if (backdrop.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backdrop);
  }
};

QWidget* Canvas::CreateWidget(QWidget* parent) {
  auto* area = new Area(parent);
  area->setFocusPolicy(Qt::NoFocus);
  return area;
}

Ref<Picture> Canvas::Backdrop() const {
  RequireGuiThread();
  return backdrop_;
}

void Canvas::SetBackdrop(const Ref<Picture>& picture) {
  RequireGuiThread();
  backdrop_ = picture;
  auto* area = static_cast<Area*>(Widget());
  // The widget paints the image taken from the picture at this call; update only queues a repaint.
  area->backdrop = picture ? picture->Image() : QImage();
  area->update();
}

void Canvas::SetAllowFocus(bool allow) {
  RequireGuiThread();
  // StrongFocus lets both tab and click focus the canvas; false returns it to the NoFocus it was
  // made with.
  Widget()->setFocusPolicy(allow ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, std::static_pointer_cast<Canvas>(shared_from_this()));
}

const ClassInfo& Canvas::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Canvas"), &RectControl::ClassRecord(), [](ClassInfo& info) {
    using namespace properties;
    info.DeclareEvent<void, Ref<Canvas>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                         QStringLiteral("( Canvas )"));
    Boolean(info, "AllowFocus", &Canvas::SetAllowFocus);
    // The canvas only shows its backdrop: it draws through no buffer of its own
    // and has no text to take tabs.
    for (const char* name : {"AllowTabs", "DoubleBuffer"}) {
      Ignored(info, name, PropertyType::Boolean);
    }
  });
}

}  // namespace fw
