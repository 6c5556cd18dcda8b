"""Functional knowledge: oil."""

TECHNICAL = {}

PLAIN = {}
