#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Edge, centre and corner accessors of a frame (x, y, w, h). `Derived` supplies frame(),
// setFrame() and isFlipped(). In a flipped frame y grows downwards, so "top" is y; otherwise y
// grows upwards and "top" is y + h. Setters keep the size unless they name a size part.
template <class Derived> class MMFrameAccessors
{
public:
    double x() const { return f().x(); }
    void setX(double v)
    {
        change([&](QRectF &r) { r.moveLeft(v); });
    }
    double y() const { return f().y(); }
    void setY(double v)
    {
        change([&](QRectF &r) { r.moveTop(v); });
    }
    double width() const { return f().width(); }
    void setWidth(double v)
    {
        change([&](QRectF &r) { r.setWidth(v); });
    }
    double height() const { return f().height(); }
    void setHeight(double v)
    {
        change([&](QRectF &r) { r.setHeight(v); });
    }

    double left() const { return x(); }
    void setLeft(double v) { setX(v); }
    double right() const { return f().x() + f().width(); }
    void setRight(double v) { setX(v - f().width()); }
    double top() const { return flipped() ? f().y() : f().y() + f().height(); }
    void setTop(double v) { setY(flipped() ? v : v - f().height()); }
    double bottom() const { return flipped() ? f().y() + f().height() : f().y(); }
    void setBottom(double v) { setY(flipped() ? v - f().height() : v); }
    double centerX() const { return f().x() + f().width() * 0.5; }
    void setCenterX(double v) { setX(v - f().width() * 0.5); }
    double centerY() const { return f().y() + f().height() * 0.5; }
    void setCenterY(double v) { setY(v - f().height() * 0.5); }

    QPointF origin() const { return f().topLeft(); }
    void setOrigin(const QPointF &p)
    {
        change([&](QRectF &r) { r.moveTo(p); });
    }
    QSizeF size() const { return f().size(); }
    void setSize(const QSizeF &s)
    {
        change([&](QRectF &r) { r.setSize(s); });
    }
    void setSize(const QPointF &p) { setSize(QSizeF(p.x(), p.y())); }

    QPointF topLeft() const { return {left(), top()}; }
    void setTopLeft(const QPointF &p)
    {
        moveCorner(p.x(), flipped() ? p.y() : p.y() - f().height());
    }
    QPointF leftBottom() const { return {left(), bottom()}; }
    void setLeftBottom(const QPointF &p)
    {
        moveCorner(p.x(), flipped() ? p.y() - f().height() : p.y());
    }
    QPointF bottomRight() const { return {right(), bottom()}; }
    void setBottomRight(const QPointF &p)
    {
        moveCorner(p.x() - f().width(), flipped() ? p.y() - f().height() : p.y());
    }
    QPointF topRight() const { return {right(), top()}; }
    void setTopRight(const QPointF &p)
    {
        moveCorner(p.x() - f().width(), flipped() ? p.y() : p.y() - f().height());
    }

protected:
    QPointF centerOf() const { return {centerX(), centerY()}; }
    void setCenterOf(const QPointF &p)
    {
        moveCorner(p.x() - f().width() * 0.5, p.y() - f().height() * 0.5);
    }

private:
    const Derived &self() const { return static_cast<const Derived &>(*this); }
    QRectF f() const { return self().frame(); }
    bool flipped() const { return self().isFlipped(); }
    template <class Fn> void change(Fn &&fn)
    {
        QRectF r = f();
        fn(r);
        static_cast<Derived &>(*this).setFrame(r);
    }
    void moveCorner(double x, double y)
    {
        change([&](QRectF &r) { r.moveTo(x, y); });
    }
};

// A free-standing frame, for working out a placement before applying it.
class MMRectFrame : public MMFrameAccessors<MMRectFrame>
{
public:
    explicit MMRectFrame(const QRectF &frame = {}, bool flipped = true)
        : m_frame(frame)
        , m_flipped(flipped)
    {}
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame) { m_frame = frame; }
    bool isFlipped() const { return m_flipped; }
    QPointF center() const { return centerOf(); }
    void setCenter(const QPointF &p) { setCenterOf(p); }

private:
    QRectF m_frame;
    bool m_flipped;
};
