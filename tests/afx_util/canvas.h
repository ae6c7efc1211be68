/*
 * Selects a white bitmap of the given size into a memory DC for drawing and reading back pixels;
 * ok() tells whether each part was created.
 */
#pragma once
// A memory device context with a colour bitmap selected, for drawing tests.

#include "afx.h"

class Canvas {
public:
    Canvas(int width, int height)
    {
        HDC screen = GetDC(nullptr);
        m_dc.CreateCompatibleDC(CDC::FromHandle(screen));
        // Made from the screen DC: a new memory DC holds a monochrome bitmap, and a bitmap
        // compatible with it would be monochrome too.
        m_bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), width, height);
        ReleaseDC(nullptr, screen);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Canvas()
    {
        // GDI does not delete a bitmap that is still selected, so the old one goes back first.
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC& dc() { return m_dc; }
    CBitmap& bitmap() { return m_bitmap; }
    bool ok() const { return m_dc.m_hDC && m_bitmap.m_hObject && m_old; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};
