// The page end of the page channel: every change of the document's title is reported to the host in
// one call together with the window status text and the selection as the script that changed the
// title left them, so the host never reads a status or a selection that belongs to a later report.
(function () {
    'use strict';

    if (location.protocol !== 'zendrel:')
        return;
    // The host hands every page it writes a token of its own, as the last part of the page's address,
    // and takes reports under that token only.
    const token = location.pathname.split('/').pop();
    const documentTitle = Object.getOwnPropertyDescriptor(Document.prototype, 'title');
    let lastTitle = null;
    let receiver = null;
    const waiting = [];
    let changedTitles = [];

    function send(report) {
        if (receiver)
            receiver.report(token, report.title, report.status, report.selection);
        else
            waiting.push(report);
    }

    // Status and selection are read once the script that changed the title has run to its end, as
    // the host would find them: the find script selects its match after it has set the title.
    function reportChangedTitles() {
        const status = window.status === undefined || window.status === null ? '' : String(window.status);
        const selection = String(window.getSelection() || '');
        const titles = changedTitles;
        changedTitles = [];
        for (const title of titles)
            send({ title: title, status: status, selection: selection });
    }

    function noteTitle() {
        const title = documentTitle.get.call(document);
        if (title === lastTitle)
            return;
        lastTitle = title;
        if (changedTitles.push(title) === 1)
            queueMicrotask(reportChangedTitles);
    }

    Object.defineProperty(document, 'title', {
        configurable: true,
        enumerable: true,
        get() { return documentTitle.get.call(document); },
        set(value) {
            documentTitle.set.call(document, value);
            noteTitle();
        }
    });

    document.addEventListener('DOMContentLoaded', function () {
        noteTitle(); // the page's own title
        new QWebChannel(qt.webChannelTransport, function (channel) {
            receiver = channel.objects.pageReports;
            waiting.splice(0).forEach(send);
            document.dispatchEvent(new CustomEvent('zendrelchannel', { detail: receiver }));
            // The whole body, the find script at its end included, has run by now.
            receiver.pageReady(token);
        });
    });
})();
