#include "platform/system_move.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform
{

namespace
{

// The cancel request of the window managers' move and resize protocol (_NET_WM_MOVERESIZE).
constexpr uint32_t kMoveResizeCancel = 11;

// Asks the window manager to end a move or resize of window that it may be running. Only X11 has one to ask.
void cancelWindowManagerMove(QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static const char kAtomName[] = "_NET_WM_MOVERESIZE";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, sizeof kAtomName - 1, kAtomName),
                              nullptr),
        &free);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE || !tree)
        return;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom->atom;
    message.data.data32[2] = kMoveResizeCancel;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // asked for by an ordinary application
    xcb_send_event(connection, false, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace

void SystemMove::start(QWindow* window, Qt::Edges edges)
{
    if (!window)
        return;
    window_ = window;
    if (edges)
        window->startSystemResize(edges);
    else
        window->startSystemMove();
}

void SystemMove::released()
{
    if (!window_)
        return;
    cancelWindowManagerMove(*window_);
    window_ = nullptr;
}

} // namespace platform
