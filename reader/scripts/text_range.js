// Text ranges for the reader page's scripts, over the standard DOM: document.body.createTextRange()
// gives a range that can move to the word under a point, find text forward from where it stands,
// select itself and collapse. The pointer script and the find script of every reader page use them.
(function () {
    'use strict';

    const wordSegmenter = new Intl.Segmenter('en', { granularity: 'word' });
    // Chinese text has no blanks between words; the reader takes one character as one word.
    const hanCharacter = /^\p{Script=Han}$/u;
    const blankOnly = /^\s*$/;

    // The body's text nodes in document order, without the text of scripts and style sheets.
    function pageTextNodes(body) {
        const walker = document.createTreeWalker(body, NodeFilter.SHOW_TEXT, {
            acceptNode(node) {
                const owner = node.parentNode ? node.parentNode.nodeName : '';
                return owner === 'SCRIPT' || owner === 'STYLE' ? NodeFilter.FILTER_REJECT
                                                                : NodeFilter.FILTER_ACCEPT;
            }
        });
        const nodes = [];
        for (let node = walker.nextNode(); node; node = walker.nextNode())
            nodes.push(node);
        return nodes;
    }

    // The start and end of the whole character (a surrogate pair counts as one) at index i of text.
    function characterSpan(text, i) {
        const low = code => code >= 0xdc00 && code <= 0xdfff;
        if (i > 0 && low(text.charCodeAt(i)))
            i -= 1;
        const end = text.codePointAt(i) > 0xffff ? i + 2 : i + 1;
        return [i, end];
    }

    function rangeOver(node, start, end) {
        const range = document.createRange();
        range.setStart(node, start);
        range.setEnd(node, end);
        return range;
    }

    function contains(rect, x, y) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    }

    // The character drawn at the point, as a range, or null over empty space. The caret position the
    // engine gives lies between characters, so both neighbours are checked against the point.
    function characterAtPoint(x, y) {
        const caret = document.caretRangeFromPoint(x, y);
        if (!caret || caret.startContainer.nodeType !== Node.TEXT_NODE)
            return null;
        const node = caret.startContainer;
        for (const index of [caret.startOffset, caret.startOffset - 1]) {
            if (index < 0 || index >= node.data.length)
                continue;
            const [start, end] = characterSpan(node.data, index);
            const rects = rangeOver(node, start, end).getClientRects();
            if (Array.from(rects).some(rect => contains(rect, x, y)))
                return rangeOver(node, start, end);
        }
        return null;
    }

    // Folds text for the default find: letter case ignored, a non-breaking space taken as a blank.
    // Every character keeps its length, so indexes into the folded text are indexes into the page.
    function foldForFind(text) {
        const spaced = text.replace(/\u00a0/g, ' ');
        const lower = spaced.toLowerCase();
        if (lower.length === spaced.length)
            return lower;
        return Array.from(spaced, c => (c.toLowerCase().length === c.length ? c.toLowerCase() : c)).join('');
    }

    // The node and offset of index `at` in the joined text of `nodes`, whose starts are `starts`.
    // A boundary between two nodes belongs to the later one for a start, the earlier one for an end.
    function locate(nodes, starts, at, isEnd) {
        for (let i = 0; i < nodes.length; i++) {
            const offset = at - starts[i];
            if (offset < nodes[i].data.length || (isEnd && offset === nodes[i].data.length))
                return [nodes[i], offset];
        }
        return null;
    }

    class TextRange {
        constructor(body) {
            this.body = body;
            this.range = document.createRange();
            this.range.selectNodeContents(body);
        }

        get text() {
            return this.range.toString();
        }

        // Collapses the range onto the character at the point, or onto nothing over empty space.
        moveToPoint(x, y) {
            const character = characterAtPoint(x, y);
            if (character) {
                this.range = character;
            } else {
                this.range = document.createRange();
                this.range.setStart(this.body, 0);
            }
        }

        // Widens the range to the word it stands in; a blank is no word and leaves the range empty.
        expand(unit) {
            const node = this.range.startContainer;
            if (unit !== 'word' || this.range.collapsed || node.nodeType !== Node.TEXT_NODE)
                return false;
            const at = this.range.startOffset;
            let start = at;
            let end = this.range.endOffset;
            if (!hanCharacter.test(node.data.slice(start, end))) {
                const segment = wordSegmenter.segment(node.data).containing(at);
                start = segment.index;
                end = segment.index + segment.segment.length;
            }
            if (blankOnly.test(node.data.slice(start, end))) {
                this.range.collapse(true);
                return false;
            }
            this.range = rangeOver(node, start, end);
            return true;
        }

        // Finds text forward from the range's start to the end of the page; on success the range
        // becomes the match.
        findText(text) {
            const wanted = foldForFind(String(text));
            if (wanted === '')
                return false;
            const nodes = pageTextNodes(this.body);
            const starts = [];
            let joined = '';
            let from = -1;
            for (const node of nodes) {
                starts.push(joined.length);
                if (from < 0) {
                    if (node === this.range.startContainer)
                        from = joined.length + this.range.startOffset;
                    else if (this.range.comparePoint(node, 0) >= 0)
                        from = joined.length;
                }
                joined += node.data;
            }
            const at = from < 0 ? -1 : foldForFind(joined).indexOf(wanted, from);
            if (at < 0)
                return false;
            const [startNode, startOffset] = locate(nodes, starts, at, false);
            const [endNode, endOffset] = locate(nodes, starts, at + wanted.length, true);
            this.range = document.createRange();
            this.range.setStart(startNode, startOffset);
            this.range.setEnd(endNode, endOffset);
            return true;
        }

        // Makes the range the page's selection and scrolls it into view.
        select() {
            const selection = window.getSelection();
            selection.removeAllRanges();
            selection.addRange(this.range.cloneRange());
            const box = this.range.getBoundingClientRect();
            if (box.top < 0 || box.bottom > window.innerHeight)
                window.scrollBy(0, box.top - window.innerHeight / 3);
        }

        collapse(toStart) {
            this.range.collapse(toStart !== false);
        }
    }

    Object.defineProperty(HTMLBodyElement.prototype, 'createTextRange', {
        configurable: true,
        writable: true,
        value: function () { return new TextRange(this); }
    });
})();
